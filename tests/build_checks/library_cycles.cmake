# cmake -DLINKS=<build>/library_links.txt -P library_cycles.cmake
#
# Fails when a chain of links between the static libraries of the system's folders leads from one
# top folder into another and back (weldjoint -> sections -> weldjoint, say). Such a knot ties two
# programs together: neither can be built, tested or changed without the other. Libraries of one
# top folder may name each other; between top folders the links must run one way only.
#
# LINKS holds one line per library: "<library> <top folder> <linked library>..." (written by the
# configure step, see zorb_write_library_links in the top CMakeLists.txt).
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED LINKS OR NOT EXISTS "${LINKS}")
  message(FATAL_ERROR "library_cycles: no link list (-DLINKS=...)")
endif()

# 1. read the graph: for each library its top folder and the libraries it names
file(STRINGS "${LINKS}" lines)
set(libraries "")
foreach(line IN LISTS lines)
  string(REPLACE " " ";" fields "${line}")
  list(POP_FRONT fields library top)
  list(APPEND libraries ${library})
  set(top_${library} ${top})
  set(links_${library} ${fields})
endforeach()
list(LENGTH libraries count)
if(count EQUAL 0)
  message(FATAL_ERROR "library_cycles: the link list ${LINKS} is empty")
endif()

# 2. what each library reaches through its links, breadth first
foreach(library IN LISTS libraries)
  set(reached "")
  set(queue ${links_${library}})
  while(queue)
    list(POP_FRONT queue next)
    if(next IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${next})
    list(APPEND queue ${links_${next}})
  endwhile()
  set(reach_${library} ${reached})
endforeach()

# 3. a library of one top folder that reaches one of another top folder which reaches it back
#    lies on a knot; the knot is every library that both reaches it and is reached by it
set(reported "")
set(failures 0)
foreach(library IN LISTS libraries)
  if(library IN_LIST reported)
    continue()
  endif()
  set(knot ${library})
  set(spans_folders FALSE)
  foreach(other IN LISTS reach_${library})
    if(NOT other STREQUAL library AND library IN_LIST reach_${other})
      list(APPEND knot ${other})
      if(NOT top_${other} STREQUAL top_${library})
        set(spans_folders TRUE)
      endif()
    endif()
  endforeach()
  if(spans_folders)
    list(SORT knot)
    list(APPEND reported ${knot})
    list(LENGTH knot size)
    set(folders "")
    foreach(member IN LISTS knot)
      list(APPEND folders ${top_${member}})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    string(REPLACE ";" " " knot_text "${knot}")
    string(REPLACE ";" ", " folders_text "${folders}")
    message(STATUS "link cycle of ${size} libraries across ${folders_text}: ${knot_text}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} link cycle(s) between the libraries of different top folders")
endif()
message(STATUS "${count} libraries, no link cycle between top folders")
