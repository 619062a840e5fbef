# Script half of t406_discover_qt_tests: cmake -D ARGS_FILE=<file> -P QtTestDiscoveryList.cmake
# Lists the test functions of PROGRAM and writes one add_test per function to CTEST_FILE.
include(${ARGS_FILE})

# Listing is not testing: Qt's own allocations at exit are no leak of the program.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ${PROGRAM} -functions
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -functions failed (${result}):\n${listing}${errors}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(functions "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    list(APPEND functions ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT functions)
  message(FATAL_ERROR "${PROGRAM} -functions listed no test function:\n${listing}${errors}")
endif()

set(content "# Made by QtTestDiscoveryList.cmake from ${PROGRAM} -functions\n")
foreach(function IN LISTS functions)
  set(name "${PREFIX}${function}")
  string(APPEND content
    "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[${function}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TIMEOUT} LABELS [==[${LABEL}]==]"
    " ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
endforeach()
file(WRITE ${CTEST_FILE} "${content}")
