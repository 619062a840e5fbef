# The Debian package: `cpack -G DEB` in a build tree makes t406_<version>_<arch>.deb.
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

# Only the rules of the t406 component go into the package, whatever else the tree installs.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};t406;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries (Qt, the C++ runtime) come from dpkg-shlibdeps. Qt loads its
# platform plugins at run time, which no library scan sees, and the window's faces are
# Liberation Mono and DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")

include(CPack)
