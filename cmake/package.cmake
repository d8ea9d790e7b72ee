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

# The copyright file, written at every build from LICENSE (see
# copyright.cmake), so that a LICENSE added later is in the next package.
add_custom_target(chargen_copyright ALL
                  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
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
set(CPACK_STRIP_FILES ON)
include(CPack)
