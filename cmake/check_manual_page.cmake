# Fails unless the manual page's title line names the program's version,
# as --version prints it.
#   cmake -DPAGE=doc/chargen.6 -DVERSION=<version> -P check_manual_page.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT PAGE OR NOT VERSION)
  message(FATAL_ERROR "PAGE and VERSION must be set")
endif()
file(STRINGS ${PAGE} title REGEX "^\\.TH " LIMIT_COUNT 1)
string(FIND "${title}" "\"chargen ${VERSION}\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE}: the title line '${title}' does not name chargen ${VERSION}")
endif()
