# The compiler's warnings and the hardening a Debian package carries.

# Every target of the project links t406_warnings (t406_check_targets fails the configure
# when one does not). Warnings become errors where CMAKE_COMPILE_WARNING_AS_ERROR is on,
# as the CI presets set it.
add_library(t406_warnings INTERFACE)
target_compile_options(t406_warnings INTERFACE -Wall -Wextra -Wpedantic)
# Clang (the fuzz build) warns on "|" between bools, which the machine's stepping uses on
# purpose to OR its reels' flags without branches.
target_compile_options(t406_warnings INTERFACE $<$<CXX_COMPILER_ID:Clang>:-Wno-bitwise-instead-of-logical>)

# Hardening for every program and library built here: stack protector, checked copies
# (_FORTIFY_SOURCE needs optimisation), read-only relocations bound at start (full RELRO)
# and position-independent executables. The sanitizer preset turns it off: there the
# sanitizers check memory, and the checked copies of _FORTIFY_SOURCE would hide accesses
# from them.
option(T406_HARDENING "Build with the hardening flags of a Debian package" ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
if(T406_HARDENING)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# A plain C++ library is linked only into the project's programs, so it is built as code
# of a position-independent executable (-fPIE), not of a shared library (-fPIC): -fPIC keeps
# every call between its functions open to interposition, which costs the machine's
# keystroke about a sixth more instructions. Qt's own targets ask for -fPIC themselves.
#
# A shared module (the Python module) cannot link -fPIE code, so T406_POSITION_INDEPENDENT
# builds the plain libraries with -fPIC and hidden symbols instead: nothing outside the
# module can interpose on a hidden function, so its calls stay direct and the keystroke
# costs what it costs in a program. T406_BUILD_PYTHON turns it on.
option(T406_POSITION_INDEPENDENT
       "Build the plain libraries position-independent with hidden symbols, for a shared module" OFF)
function(t406_plain_library target)
  if(T406_POSITION_INDEPENDENT OR T406_BUILD_PYTHON)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
                          CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  else()
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIE)
  endif()
endfunction()

# Fails the configure when a target that compiles code does not link t406_warnings, or
# links a Qt library without AUTOMOC (nothing turns it on for the whole project).
function(t406_check_targets dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT t406_warnings IN_LIST links)
        message(FATAL_ERROR "${target} (in ${dir}) does not link t406_warnings")
      endif()
      get_target_property(automoc ${target} AUTOMOC)
      if("${links}" MATCHES "(^|;)Qt6::" AND NOT automoc)
        message(FATAL_ERROR "${target} (in ${dir}) links Qt but does not set AUTOMOC ON")
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    t406_check_targets(${subdir})
  endforeach()
endfunction()
