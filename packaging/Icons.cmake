# SPDX-FileCopyrightText: 2026 The Glorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The icon's bitmaps at the sizes of the hicolor theme, drawn from its SVG with rsvg-convert into
# GLORVANE_ICON_DIR (<size>.png): installed beside the SVG for desktops that want them, and the
# small ones built into the program as its window icon (into the desktop library, as
# :/icons/<size>.png), so that the game needs no SVG support at run time.
set(GLORVANE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(GLORVANE_ICON_DIR ${PROJECT_BINARY_DIR}/icons)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(iconSvg ${CMAKE_CURRENT_LIST_DIR}/org.glorvane.glorvane.svg)
set(bitmaps)
foreach(size ${GLORVANE_ICON_SIZES})
    set(bitmap ${GLORVANE_ICON_DIR}/${size}.png)
    add_custom_command(OUTPUT ${bitmap}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${GLORVANE_ICON_DIR}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${bitmap} ${iconSvg}
        DEPENDS ${iconSvg}
        VERBATIM)
    list(APPEND bitmaps ${bitmap})
endforeach()
add_custom_target(iconBitmaps ALL DEPENDS ${bitmaps})

set(windowIconSizes 16 32 48 64)
list(TRANSFORM windowIconSizes REPLACE "(.+)" "${GLORVANE_ICON_DIR}/\\1.png"
     OUTPUT_VARIABLE windowIcons)
# In rcc's first format, which keeps no file dates, so that the same sources build the same bytes.
qt_add_resources(desktop windowIcon PREFIX /icons BASE ${GLORVANE_ICON_DIR}
    FILES ${windowIcons} OPTIONS --format-version 1 OUTPUT_TARGETS resourceTargets)
# The bitmaps are drawn by iconBitmaps before Qt's targets that run rcc on them and build its
# output (desktop_windowIcon and OUTPUT_TARGETS) look at them: each of those targets holds rules
# that draw them too, and in a parallel build one could draw a bitmap while rcc reads it.
foreach(target desktop_windowIcon ${resourceTargets})
    add_dependencies(${target} iconBitmaps)
endforeach()
# rcc's output has its rule in both desktop_windowIcon and the object library that compiles it:
# the one writes it first.
add_dependencies(${resourceTargets} desktop_windowIcon)
