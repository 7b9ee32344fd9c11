# Test: the Info documents lie beside the program, the help is a PDF of several pages with the
# main window's picture, and the contact page names the project. Run with -DPDF=... -DHTM=...
foreach(doc ${PDF} ${HTM})
  if(NOT EXISTS ${doc})
    message(FATAL_ERROR "missing: ${doc}")
  endif()
endforeach()

file(READ ${PDF} head LIMIT 5 HEX)
if(NOT head STREQUAL "255044462d")  # "%PDF-"
  message(FATAL_ERROR "not a PDF file: ${PDF}")
endif()
file(STRINGS ${PDF} pages REGEX "/Type */Page([^s]|$)")
list(LENGTH pages count)
if(count LESS 4)
  message(FATAL_ERROR "the help has ${count} pages, at least 4 expected")
endif()

# The main window's labelled picture is in the help.
file(STRINGS ${PDF} images REGEX "/Subtype */Image")
if(NOT images)
  message(FATAL_ERROR "the help holds no picture of the main window")
endif()

file(READ ${HTM} page)
if(NOT page MATCHES "Kalvero")
  message(FATAL_ERROR "the contact page does not name Kalvero")
endif()
# It says how to report a problem and where: the version, the project's page and its tracker.
foreach(needed "Kalvero ${VERSION}" "href=\"${HOMEPAGE}\"" "href=\"${ISSUES}\"" "How to report a problem")
  string(FIND "${page}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the contact page lacks: ${needed}")
  endif()
endforeach()
if(page MATCHES "@[A-Z_]+@")
  message(FATAL_ERROR "the contact page keeps a placeholder: ${CMAKE_MATCH_0}")
endif()
if(page MATCHES "[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]+")
  message(FATAL_ERROR "the contact page holds an e-mail address")
endif()
message(STATUS "help: ${count} pages; contact page present")
