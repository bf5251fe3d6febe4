# Builds the documentation and checks that Doxygen had nothing to warn about
# and that the pages a caller looks for first are there.
#   cmake -DBUILD_DIR=path/to/build -DHTML=path/to/build/docs/html -P CheckDocs.cmake

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target docs
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building the docs target failed (${status}):\n${output}")
endif()

string(REGEX MATCHALL "[^\n]*warning:[^\n]*" warnings "${output}")
if(warnings)
  list(JOIN warnings "\n" warnings)
  message(FATAL_ERROR "Doxygen warns:\n${warnings}")
endif()

set(pages
  index.html
  classTasquel_1_1nkMySQL.html
  classTasquel_1_1Connection.html
  classTasquel_1_1ErrorPresenter.html
  classcdg.html
  error_protocol.html
  tasquel_tool.html)
foreach(page IN LISTS pages)
  if(NOT EXISTS ${HTML}/${page})
    message(FATAL_ERROR "the documentation has no ${page}")
  endif()
endforeach()

# The tool's page is its help, not an empty frame.
file(READ ${HTML}/tasquel_tool.html tool_page)
foreach(text "tasquel update --odbc CONN" "--on-error=ask")
  string(FIND "${tool_page}" "${text}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "tasquel_tool.html does not show \"${text}\"")
  endif()
endforeach()
