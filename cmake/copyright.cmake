# Writes the package's copyright file (Debian's machine-readable format) to
# OUTPUT: the licence text of SOURCE_DIR/LICENSE, or, while the tree has no
# LICENSE, the MIT licence that the program is under; then a paragraph for
# each library the programs hold a copy of (EMBEDDED_FILE, written by
# package.cmake), with its licence and the copyright file of the Debian
# package it came from, whole. The file is only touched when its content
# changes.
#   cmake -DSOURCE_DIR=... -DEMBEDDED_FILE=... -DOUTPUT=... -P copyright.cmake
if(EXISTS ${SOURCE_DIR}/LICENSE)
  file(READ ${SOURCE_DIR}/LICENSE license_text)
else()
  set(license_text [[MIT License

Copyright (c) 2026 the chargen developers

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.]])
endif()
# A licence text as the format wants it: each line indented by one space,
# an empty line as " ." (twice, for empty lines that follow each other).
function(license_lines text out)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()

set(EMBEDDED "")
if(EMBEDDED_FILE AND EXISTS ${EMBEDDED_FILE})
  include(${EMBEDDED_FILE})
endif()
set(comment "")
if(EMBEDDED)
  set(comment "Comment: Besides the program's own code, the programs hold copies of the
 libraries below, linked in from Debian's packages when they were built
 (the package's Built-Using field names the sources of the export
 program's). A Files paragraph embedded/NAME/* stands for the copy of the
 library NAME: its licence, and the copyright file of the Debian package it
 came from, whole; for the compiler's runtime, the exception its licence
 carries.
")
endif()
license_lines("${license_text}" own)
set(content "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: chargen
${comment}
Files: *
Copyright: 2026 the chargen developers
License: MIT
${own}
")
foreach(archive ${EMBEDDED})
  set(package ${EMBEDDED_${archive}_PACKAGE})
  if(NOT EXISTS /usr/share/doc/${package}/copyright)
    message(FATAL_ERROR "lib${archive}.a is linked in, but ${package} has no copyright file to quote")
  endif()
  file(READ /usr/share/doc/${package}/copyright debian_copyright)
  if(archive STREQUAL "stdc++")
    # The compiler's copyright file covers all of it; the runtime's own
    # terms are the GPL with the exception it quotes.
    string(FIND "${debian_copyright}" "GCC RUNTIME LIBRARY EXCEPTION" first)
    string(FIND "${debian_copyright}" "requirements of the license of GCC." last)
    if(first LESS 0 OR last LESS first)
      message(FATAL_ERROR "/usr/share/doc/${package}/copyright quotes no runtime library exception")
    endif()
    math(EXPR length "${last} - ${first} + 35")
    string(SUBSTRING "${debian_copyright}" ${first} ${length} exception)
    set(text "The C++ runtime (libstdc++) and libgcc, linked into both programs, are
under the GNU General Public License, version 3 or later, with the GCC
Runtime Library Exception 3.1, which lets a program compiled with GCC
hold them under the program's own terms.

On Debian systems, the complete text of the GNU General Public License
version 3 can be found in /usr/share/common-licenses/GPL-3.

${exception}")
    set(name gcc-runtime)
    set(holder "Free Software Foundation, Inc.")
  else()
    set(text "${debian_copyright}")
    string(REGEX REPLACE " .*" "" name "${EMBEDDED_${archive}_SOURCE}")
    set(holder "as stated in the copyright file of Debian's ${package} below")
  endif()
  license_lines("${text}" lines)
  string(APPEND content "
Files: embedded/${name}/*
Copyright: ${holder}
License: ${EMBEDDED_${archive}_LICENCE}
${lines}
Comment: lib${archive}.a of ${package}, from the source package ${EMBEDDED_${archive}_SOURCE}, linked into
 ${EMBEDDED_${archive}_PROGRAMS}.
")
endforeach()
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUTPUT} "${content}")
endif()
