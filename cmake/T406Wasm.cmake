# The browser edition, built by the wasm preset with Emscripten's toolchain file: the
# layers without Qt, the page's module and page, and the core's GoogleTest cases, which
# run under node (the preset names node as the emulator).

# Debian's nlohmann-json config adds -isystem /usr/include, which would pull glibc's
# headers in beside Emscripten's own: the page's build sees the json headers alone.
find_path(T406_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_include ${PROJECT_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK ${T406_JSON_HEADERS}/nlohmann ${json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_include})
unset(json_include)

# An exception thrown in C++ (a bad key string) is caught in C++, not left to escape into
# JavaScript; WebAssembly's own exceptions are the fast way.
add_compile_options(-fwasm-exceptions -flto)
add_link_options(-fwasm-exceptions -flto -sALLOW_MEMORY_GROWTH=1)

set(t406_wasm_dirs machine printer text session web)
foreach(dir IN LISTS t406_wasm_dirs)
  add_subdirectory(${dir})
endforeach()

if(BUILD_TESTING)
  # GoogleTest built from Debian's source package with the same compiler and flags.
  find_path(T406_GTEST_SOURCE CMakeLists.txt PATHS /usr/src/googletest NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${T406_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  set(T406_GTEST_PREFIX "wasm.")
  set(T406_GTEST_LABEL wasm)
  include(T406GTest)

  # The core's own test lists, read as they are; only their GoogleTest programs are made.
  foreach(T406_TEST_DIR IN ITEMS machine printer text session)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/${T406_TEST_DIR} ${PROJECT_BINARY_DIR}/tests/${T406_TEST_DIR})
  endforeach()
endif()

foreach(dir IN LISTS t406_wasm_dirs)
  t406_check_targets(${PROJECT_SOURCE_DIR}/${dir})
endforeach()
