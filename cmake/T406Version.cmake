# The one generated version header, T406Version.h, behind the INTERFACE target t406_version.
# T406_SHOWN_VERSION (the three numbers the caption, --version and the man pages show) is
# set for the whole project.
set(T406_VERSION_BUILD "${PROJECT_VERSION_TWEAK}")
if(T406_VERSION_BUILD STREQUAL "")
  set(T406_VERSION_BUILD 0)
endif()
set(T406_SHOWN_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(T406_RECORD_VERSION ${T406_SHOWN_VERSION}.${T406_VERSION_BUILD})

set(version_dir ${PROJECT_BINARY_DIR}/version)
configure_file(${CMAKE_CURRENT_LIST_DIR}/T406Version.h.in ${version_dir}/T406Version.h @ONLY)
add_library(t406_version INTERFACE)
target_include_directories(t406_version INTERFACE ${version_dir})
unset(version_dir)
