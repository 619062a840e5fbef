# The application's identity, in one place: the install rules, the package, its changelog,
# the metainfo and the package tests all read it.
set(T406_APP_ID io.github.t406.T406)
set(T406_RELEASE_DATE 2026-12-30)
# Who answers for the package: its Maintainer field, the changelog's sign-off and the
# metainfo's contact. A distribution that repackages sets its own at configure time.
set(T406_MAINTAINER_NAME "The T406 developers" CACHE STRING "Maintainer of the Debian package (name)")
set(T406_MAINTAINER_EMAIL "t406@example.org" CACHE STRING "Maintainer of the Debian package (address)")
set(T406_MAINTAINER "${T406_MAINTAINER_NAME} <${T406_MAINTAINER_EMAIL}>")
# The copyright that LICENSE states and --version shows.
set(T406_COPYRIGHT "2026 The T406 developers")
# Where the project lives and where the README's picture (which the package also carries)
# can be fetched from, when whoever builds the package has them. Empty, the metainfo has no
# <url> and no <screenshots>, and the package no Homepage: no address is made up.
set(T406_HOMEPAGE "" CACHE STRING "The project's homepage (https://...), or empty for none")
set(T406_SCREENSHOT_URL "" CACHE STRING "Address of the screenshot docs/screenshot.png (https://...), or empty for none")
# Sizes of the PNG icons in the hicolor theme, drawn by the one icon painter.
set(T406_ICON_SIZES 16 22 24 32 48 64 128 256)
