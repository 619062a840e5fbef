# Registers each test function of a Qt Test program as its own CTest case, so that a
# failure names the function, not the program. Like gtest_discover_tests: after each
# build the program lists its functions (-functions, on the offscreen platform) and a
# script writes the add_test lines that CTest reads when it runs.
#
#   t406_discover_qt_tests(<target> [TEST_PREFIX <prefix>] [TIMEOUT <seconds>]
#                          [ENVIRONMENT <VAR=value>...])
#
# Each case is "<prefix><function>" (the prefix defaults to "<target>.") and runs
# "<program> <function>" with QT_QPA_PLATFORM=offscreen and ENVIRONMENT, labelled <target>.
# A program may be registered twice with different prefixes and environments.

set(T406_QT_TEST_LIST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QtTestDiscoveryList.cmake)

function(t406_discover_qt_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX;TIMEOUT" "ENVIRONMENT")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "t406_discover_qt_tests: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT DEFINED arg_TEST_PREFIX)
    set(arg_TEST_PREFIX "${target}.")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()

  string(MAKE_C_IDENTIFIER "${arg_TEST_PREFIX}" key)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_${key})
  set(ctest_file ${base}tests.cmake)
  set(include_file ${base}include.cmake)
  set(args_file ${base}discovery_$<CONFIG>.cmake)
  set(environment QT_QPA_PLATFORM=offscreen ${arg_ENVIRONMENT})

  # What the listing script needs, written at generate time (the program's path is only
  # known then); the environment is a list, so it goes through a file, not the command line.
  file(GENERATE OUTPUT ${args_file} CONTENT
"set(PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(PREFIX [==[${arg_TEST_PREFIX}]==])
set(LABEL [==[${target}]==])
set(TIMEOUT ${arg_TIMEOUT})
set(ENVIRONMENT [==[${environment}]==])
set(CTEST_FILE [==[${ctest_file}]==])
")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D ARGS_FILE=${args_file} -P ${T406_QT_TEST_LIST_SCRIPT}
    BYPRODUCTS ${ctest_file}
    VERBATIM)

  file(WRITE ${include_file}
"if(EXISTS [==[${ctest_file}]==])
  include([==[${ctest_file}]==])
else()
  add_test([==[${arg_TEST_PREFIX}NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
