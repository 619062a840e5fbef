# The Debian packages: `cpack -G DEB` in a build tree makes t406_<version>_<arch>.deb and,
# where the Python module is built, python3-t406_<version>_<arch>.deb beside it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME t406)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${T406_MAINTAINER_NAME}")
set(CPACK_PACKAGE_CONTACT "${T406_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${T406_MAINTAINER}")
if(T406_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${T406_HOMEPAGE}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A desktop simulator of the Tolvan T406-8B, a rotor cipher machine with ten"
  "reels and 30 contacts: set up the reels, choose the modes, type, and read"
  "the printer tape. The package also holds t406-cli, a command-line companion"
  "for batch work and scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# One package a component: only the rules of the t406 component (and of python for the
# module) go into them, whatever else the tree installs.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL t406)
set(CPACK_DEBIAN_T406_PACKAGE_NAME t406)
set(CPACK_DEBIAN_T406_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries (Qt, the C++ runtime) come from dpkg-shlibdeps. Qt loads its
# platform plugins at run time, which no library scan sees, and the window's faces are
# Liberation Mono and DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_T406_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")

# The Python module, for the one Python version it was built for (its file name carries
# that version's ABI), with numpy for the arrays it takes and gives.
if(T406_BUILD_PYTHON)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-t406)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SOURCE t406)
  set(python_version ${T406_PYTHON_VERSION_MAJOR}.${T406_PYTHON_VERSION_MINOR})
  math(EXPR python_next "${T406_PYTHON_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${python_version}~), python3 (<< ${T406_PYTHON_VERSION_MAJOR}.${python_next}), python3-numpy")
  string(JOIN "\n" CPACK_DEBIAN_PYTHON_DESCRIPTION
    "The Python module t406 drives the simulator's operator's session from"
    "scripts at the core's own speed: type and strike keys, undo, read the tape,"
    "the counters, the reel positions and the road of the last keystroke, read"
    "and generate key strings and key lists, and code numpy arrays of key"
    "indices for key searches and statistics. This package is built for"
    "Python ${python_version}.")
endif()

include(CPack)
