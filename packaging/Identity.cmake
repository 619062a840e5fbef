# The application's desktop identity, shared by the install rules and the package tests.
set(T406_APP_ID io.github.t406.T406)
set(T406_RELEASE_DATE 2026-12-30)
# Sizes of the PNG icons in the hicolor theme, drawn from the one SVG.
set(T406_ICON_SIZES 16 22 24 32 48 64 128 256)
