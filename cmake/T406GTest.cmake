include(GoogleTest)

# A GoogleTest program whose cases CTest lists one by one as "<PREFIX><NAME>.<Suite>.<Case>":
# t406_add_gtest(NAME SOURCES... LIBS... [TIMEOUT seconds per case]). A build may set
# T406_GTEST_PREFIX (put before every name) and T406_GTEST_LABEL (every case's label, else
# its program's name) before including this file.
function(t406_add_gtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(label ${name})
  if(T406_GTEST_LABEL)
    set(label ${T406_GTEST_LABEL})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE GTest::gtest_main t406_warnings ${ARG_LIBS})
  gtest_discover_tests(${name}
    TEST_PREFIX "${T406_GTEST_PREFIX}${name}."
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS ${label})
endfunction()
