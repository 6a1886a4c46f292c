# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu entry, the program icon in the hicolor theme and the AppStream
# metainfo of the window program.

install(FILES ${ZEMLIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${ZEMLIX_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${ZEMLIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZEMLIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons carry the application id as their name in the theme; the sizes
# are those that menus, docks and software centres ask for.
set(icon_dir ${PROJECT_SOURCE_DIR}/res/icons)
foreach(size IN ITEMS 16 32 48 64 128)
  install(FILES ${icon_dir}/zemlix-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ZEMLIX_APP_ID}.png)
endforeach()
install(FILES ${icon_dir}/zemlix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZEMLIX_APP_ID}.svg)
