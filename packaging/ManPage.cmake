# Writes a man page for a command from its --help text, at build time:
#   cmake -DPROGRAM=<exe> -DNAME=<name> -DVERSION=<v> -DDATE=<yyyy-mm-dd> -DOUTPUT=<file.1> -P ManPage.cmake
# The help's first line names the command, the text before "Usage:" describes it, and the
# usage line is the synopsis. After it a line "Title:" at the left margin opens a section;
# a line indented by one to four blanks ("  option   text") opens a tagged paragraph, and a
# line indented further continues it.

foreach(var PROGRAM NAME VERSION DATE OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ManPage.cmake: ${var} is not set")
  endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --help
  OUTPUT_VARIABLE help RESULT_VARIABLE rc TIMEOUT 30)
if(NOT rc EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "ManPage.cmake: '${PROGRAM} --help' failed (${rc})")
endif()

# Escapes text for roff: backslashes, hyphens, and a leading dot or quote.
function(roff_escape out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

set(summary "")
set(description "")
set(synopsis "")
set(body "")
foreach(line IN LISTS lines)
  if(synopsis STREQUAL "")
    if(line MATCHES "^Usage: *(.*)$")
      roff_escape(synopsis "${CMAKE_MATCH_1}")
    elseif(summary STREQUAL "" AND line MATCHES "[^ ]")
      string(REGEX REPLACE "\\.$" "" line "${line}")
      string(SUBSTRING "${line}" 0 1 first)
      string(SUBSTRING "${line}" 1 -1 rest)
      string(TOLOWER "${first}" first)
      roff_escape(summary "${first}${rest}")
    elseif(line MATCHES "[^ ]")
      roff_escape(text "${line}")
      string(APPEND description "${text}\n")
    endif()
  elseif(line MATCHES "^([A-Za-z][A-Za-z ]*):$")
    string(TOUPPER "${CMAKE_MATCH_1}" heading)
    string(APPEND body ".SH ${heading}\n")
  elseif(line MATCHES "^  ? ? ?([^ ]+( [^ ]+)*)(  +([^ ].*))?$")
    roff_escape(tag "${CMAKE_MATCH_1}")
    roff_escape(text "${CMAKE_MATCH_4}")
    string(APPEND body ".TP\n\\fB${tag}\\fR\n")
    if(NOT text STREQUAL "")
      string(APPEND body "${text}\n")
    endif()
  elseif(line MATCHES "^ +([^ ].*)$")
    roff_escape(text "${CMAKE_MATCH_1}")
    string(APPEND body "${text}\n")
  elseif(line MATCHES "[^ ]")
    roff_escape(text "${line}")
    string(APPEND body ".PP\n${text}\n")
  endif()
endforeach()

if(summary STREQUAL "" OR synopsis STREQUAL "")
  message(FATAL_ERROR "ManPage.cmake: '${PROGRAM} --help' has no first line or no Usage: line")
endif()
if(NOT description STREQUAL "")
  set(description ".SH DESCRIPTION\n${description}")
endif()
string(TOUPPER "${NAME}" title)
file(WRITE ${OUTPUT}
  ".TH ${title} 1 \"${DATE}\" \"${NAME} ${VERSION}\" \"User Commands\"\n"
  ".SH NAME\n${NAME} \\- ${summary}\n"
  ".SH SYNOPSIS\n${synopsis}\n"
  "${description}"
  "${body}")
