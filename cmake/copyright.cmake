# Writes the package's copyright file (Debian's machine-readable format) to
# OUTPUT: the licence text of SOURCE_DIR/LICENSE, or, while the tree has no
# LICENSE, the MIT licence that the program is under. The file is only
# touched when its content changes.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -P copyright.cmake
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
# Each line of the text indented by one space, an empty line as " ."
# (twice, for empty lines that follow each other).
string(STRIP "${license_text}" license_text)
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" license_text "${license_text}")
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text "${license_text}")
set(content "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: chargen

Files: *
Copyright: 2026 the chargen developers
License: MIT
 ${license_text}
")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUTPUT} "${content}")
endif()
