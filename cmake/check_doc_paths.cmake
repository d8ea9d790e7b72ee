# Fails when a document names a path that is not in the tree, and says
# which. A word with a "/" is a path from the top of the tree, from src/ or
# from src/platform/ (a room); a file name alone (main.cpp) must be a file
# somewhere in the sources. Paths of the system (/proc) and of the
# installed tree (../libexec) are not the tree's.
#   cmake -DDOC=doc/architecture.md -DROOT=<tree> -P check_doc_paths.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT DOC OR NOT ROOT)
  message(FATAL_ERROR "DOC and ROOT must be set")
endif()
file(READ ${DOC} text)
string(REGEX MATCHALL "[A-Za-z0-9_./-]+" words "${text}")
list(REMOVE_DUPLICATES words)
set(missing "")
foreach(word ${words})
  string(REGEX REPLACE "\\.+$" "" path "${word}")  # a sentence's full stop
  if(path MATCHES "^[./]" OR path STREQUAL "")
    continue()
  endif()
  if(path MATCHES "/")
    if(NOT EXISTS ${ROOT}/${path} AND NOT EXISTS ${ROOT}/src/${path}
       AND NOT EXISTS ${ROOT}/src/platform/${path})
      list(APPEND missing ${path})
    endif()
  elseif(path MATCHES "^[A-Za-z0-9_-]+\\.(cpp|h|cmake|sh|md|json)$")
    file(GLOB_RECURSE found ${ROOT}/src/${path} ${ROOT}/tests/${path} ${ROOT}/bench/${path}
         ${ROOT}/fuzz/${path} ${ROOT}/cmake/${path} ${ROOT}/doc/${path} ${ROOT}/scripts/${path})
    if(NOT EXISTS ${ROOT}/${path} AND NOT found)
      list(APPEND missing ${path})
    endif()
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " names)
  message(FATAL_ERROR "${DOC} names what is not in the tree: ${names}")
endif()
