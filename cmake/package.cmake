# What `cmake --install` puts beside the program, and the Debian package
# that CPack (`make deb`) makes of exactly that.
include(GNUInstallDirs)
# Directories as Debian wants them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The version the program shows (CHARGEN_VERSION), "1.1(BETA)", is the
# package's 1.1~beta (a ~ sorts before the release it leads to).
if(NOT CHARGEN_VERSION MATCHES "^([0-9.]+)(\\(([A-Za-z]+)\\))?$")
  message(FATAL_ERROR "the version ${CHARGEN_VERSION} is not NUMBER or NUMBER(STAGE)")
endif()
set(CHARGEN_PACKAGE_VERSION ${CMAKE_MATCH_1})
if(CMAKE_MATCH_3)
  string(TOLOWER "${CMAKE_MATCH_3}" stage)
  string(APPEND CHARGEN_PACKAGE_VERSION "~${stage}")
endif()

# Manual page and changelog gzipped as Debian does it: -9, and -n so that
# neither a name nor a time makes two builds differ.
set(package_files ${CMAKE_BINARY_DIR}/package-files)
function(chargen_gzip source target)
  add_custom_command(OUTPUT ${package_files}/${target}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${package_files}
                     COMMAND sh -c "gzip -9n <\"$0\" >\"$1\"" ${source} ${package_files}/${target}
                     DEPENDS ${source} VERBATIM)
endfunction()
chargen_gzip(${CMAKE_SOURCE_DIR}/doc/chargen.6 chargen.6.gz)
chargen_gzip(${CMAKE_SOURCE_DIR}/doc/changelog changelog.gz)
add_custom_target(chargen_package_files ALL
                  DEPENDS ${package_files}/chargen.6.gz ${package_files}/changelog.gz)

# What the programs hold of other works (CHARGEN_EMBEDDED_ARCHIVES): for
# each archive linked in, the Debian package it came from, that package's
# source and version, its copyright file, and the licence that file states,
# written for copyright.cmake to read, and the Built-Using field below.
# A library linked in without a licence named here stops the configuration.
set(licence_cairo "LGPL-2.1 or MPL-1.1")
set(licence_pixman-1 MIT)
set(licence_fontconfig HPND-sell-variant)
set(licence_stdc++ "GPL-3+ with GCC-exception-3.1")
set(embedded_file ${package_files}/embedded.cmake)
set(embedded_text "# Written by cmake/package.cmake: the libraries the programs hold.\n")
set(built_using "")
foreach(archive ${CHARGEN_EMBEDDED_ARCHIVES})
  if(NOT DEFINED licence_${archive})
    message(FATAL_ERROR "lib${archive}.a is linked in, but cmake/package.cmake names no licence for it")
  endif()
  if(archive STREQUAL "stdc++")
    # The compiler's own, with libgcc: in both programs.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.a
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(programs "/usr/${CHARGEN_PROGRAM_DIR}/chargen and /usr/${CHARGEN_EXPORT_DIR}/chargen-export")
  else()
    find_library(path_${archive} NAMES lib${archive}.a REQUIRED)
    set(path ${path_${archive}})
    set(programs "/usr/${CHARGEN_EXPORT_DIR}/chargen-export")
  endif()
  get_filename_component(path ${path} REALPATH)
  execute_process(COMMAND dpkg-query -S ${path} OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed OR NOT owner MATCHES "^([^:, ]+)(:[^:, ]+)?: ")
    message(WARNING "no Debian package holds ${path}: the package's copyright file will not name it")
    continue()
  endif()
  set(package ${CMAKE_MATCH_1})
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})" ${package}
                  OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(APPEND embedded_text
         "list(APPEND EMBEDDED ${archive})\n"
         "set(EMBEDDED_${archive}_PACKAGE \"${package}\")\n"
         "set(EMBEDDED_${archive}_SOURCE \"${source}\")\n"
         "set(EMBEDDED_${archive}_LICENCE \"${licence_${archive}}\")\n"
         "set(EMBEDDED_${archive}_PROGRAMS \"${programs}\")\n")
  # The export program's libraries: cairo's LGPL asks for its source, and
  # a security fix in any of them needs this package rebuilt.
  # The compiler's runtime is under its exception, which asks for neither.
  if(NOT archive STREQUAL "stdc++")
    list(APPEND built_using "${source}")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${embedded_file} CONTENT "${embedded_text}" @ONLY)

# The copyright file, written at every build from LICENSE and the embedded
# libraries' copyright files (see copyright.cmake), so that a LICENSE added
# later is in the next package.
add_custom_target(chargen_copyright ALL
                  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DEMBEDDED_FILE=${embedded_file}
                          -DOUTPUT=${package_files}/copyright -P ${CMAKE_SOURCE_DIR}/cmake/copyright.cmake
                  VERBATIM)

install(FILES ${package_files}/chargen.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES completions/chargen.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME chargen)
install(FILES completions/_chargen DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES README.md ${package_files}/copyright ${package_files}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Installed when the tree has them.
install(FILES LICENSE doc/chargen-sheet.schema.json doc/chargen-foundry-ars.schema.json
              doc/chargen-foundry-ose.schema.json OPTIONAL DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chargen)
set(CPACK_PACKAGE_VERSION ${CHARGEN_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT "chargen developers <chargen@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character generator for a classic fantasy role-playing game")
set(CPACK_PACKAGE_DESCRIPTION [[One player at the keyboard rolls (or types) the six ability scores of a
player character, chooses sex, race, class and alignment as the rules
allow, and sees the derived rule values and the starting gold on a
two-page sheet, in an 80x25 colour terminal. The character is equipped
at a trading post, kept as a small text file and printed. With a seed
its dice can be replayed and checked.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print service's library is loaded at the first print, so the game
# runs without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libcups2)
# The PDF's font, opened by its path; the font configuration (linked into
# the export program) falls back to the system's fonts without it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack writes no Built-Using field of its own: it follows the Source
# field's value on a line of its own (the source package is chargen, as
# the package).
if(built_using)
  list(JOIN built_using ", " built_using)
  set(CPACK_DEBIAN_PACKAGE_SOURCE "chargen\nBuilt-Using: ${built_using}")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
