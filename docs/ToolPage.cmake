# Writes the documentation's page on the tasquel tool from the tool's own
# help: `tasquel help` whole, then the example that `tasquel help COMMAND`
# ends with for each command its usage lists ("  tasquel NAME ...").
#   cmake -DTOOL=path/to/tasquel -DPAGE=path/to/page.md -P ToolPage.cmake

function(tool_help out)
  execute_process(COMMAND ${TOOL} help ${ARGN}
    OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tasquel help ${ARGN} failed (${status}): ${errors}")
  endif()
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A block the page shows as the tool prints it, untouched by Markdown.
function(verbatim out text)
  set(${out} "\\verbatim\n${text}\n\\endverbatim\n" PARENT_SCOPE)
endfunction()

tool_help(usage)
verbatim(usage_block "${usage}")
string(CONCAT page
  "# tasquel, the command-line tool {#tasquel_tool}\n\n"
  "`tasquel` keeps a database in step with scripts of CREATE TABLE statements, "
  "brings one table into step with another, and calls any method of "
  "Tasquel::nkMySQL from a shell. A failure is written to standard error with "
  "the trace of the error protocol (@ref error_protocol) and answered as "
  "`--on-error` or `--answers` say. The man page `tasquel.1` comes from the "
  "same help.\n\n"
  "This page is `tasquel help`, and the examples of `tasquel help COMMAND`, "
  "as the tool built with these pages prints them.\n\n"
  "## Usage\n\n${usage_block}\n")

string(REGEX MATCHALL "\n  tasquel [a-z]+" synopses "\n${usage}")
set(commands)
foreach(synopsis IN LISTS synopses)
  string(REGEX REPLACE ".* " "" command "${synopsis}")
  if(NOT command STREQUAL "help")
    list(APPEND commands ${command})
  endif()
endforeach()
list(REMOVE_DUPLICATES commands)

set(examples)
foreach(command IN LISTS commands)
  tool_help(help ${command})
  string(FIND "${help}" "\nExample:\n" start)
  if(start GREATER -1)
    math(EXPR start "${start} + 10")
    string(SUBSTRING "${help}" ${start} -1 example)
    string(STRIP "${example}" example)
    string(APPEND examples "${example}\n")
  endif()
endforeach()
string(STRIP "${examples}" examples)
verbatim(examples_block "${examples}")
string(APPEND page "## Examples\n\n${examples_block}\n")

file(WRITE ${PAGE} "${page}")
