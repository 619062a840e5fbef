# Writes the AppStream metainfo: t406_write_metainfo(TEMPLATE OUTPUT SCREENSHOT_PNG).
# The <url> and <screenshots> elements stand only where T406_HOMEPAGE and
# T406_SCREENSHOT_URL are set. Also run as a script by the package tests:
#   cmake -DTEMPLATE=... -DOUTPUT=... -DSCREENSHOT_PNG=... -DPROJECT_VERSION=...
#         -DT406_HOMEPAGE=... -DT406_SCREENSHOT_URL=... -P Metainfo.cmake
function(t406_write_metainfo template output screenshot_png)
  set(T406_METAINFO_URL "")
  if(T406_HOMEPAGE)
    set(T406_METAINFO_URL "  <url type=\"homepage\">${T406_HOMEPAGE}</url>\n")
  endif()
  set(T406_METAINFO_SCREENSHOTS "")
  if(T406_SCREENSHOT_URL)
    # The screenshot's size, from its PNG header (width and height, big-endian, at byte 16).
    file(READ ${screenshot_png} png_size OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${png_size} 0 8 width_hex)
    string(SUBSTRING ${png_size} 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    string(CONCAT T406_METAINFO_SCREENSHOTS
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>Encipher chosen, \"hello world\" typed, reel 10 showing its settings</caption>\n"
      "      <image type=\"source\" width=\"${width}\" height=\"${height}\">${T406_SCREENSHOT_URL}</image>\n"
      "    </screenshot>\n"
      "  </screenshots>\n")
  endif()
  configure_file(${template} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(SET CMP0126 NEW)  # the -D values stand beside the cache entries of Identity
  include(${CMAKE_CURRENT_LIST_DIR}/Identity.cmake)
  t406_write_metainfo(${TEMPLATE} ${OUTPUT} ${SCREENSHOT_PNG})
endif()
