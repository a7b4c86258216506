# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game: one program folder with everything the program finds beside itself
# (songs, manual), a launcher on the PATH, and the desktop's menu entry, icon and metadata.
include(GNUInstallDirs)
set(VORIZI_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/vorizi)

install(TARGETS vorizi RUNTIME DESTINATION ${VORIZI_PROGRAM_DIR})
install(FILES ${VORIZI_SONGS} DESTINATION ${VORIZI_PROGRAM_DIR}/audio)
install(FILES ${VORIZI_MANUAL_FILES} DESTINATION ${VORIZI_PROGRAM_DIR})
install(FILES ${VORIZI_QM_FILES} DESTINATION ${VORIZI_PROGRAM_DIR})
install(PROGRAMS packaging/vorizi-launcher.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME vorizi)

install(FILES packaging/org.example.vorizi.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.example.vorizi.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/icons/vorizi.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME org.example.vorizi.svg)
foreach(size 48 128 256)
    install(FILES assets/icons/vorizi-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME org.example.vorizi.png)
endforeach()
install(FILES README.md assets/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A Debian package whose dependencies dpkg-shlibdeps reads off the program.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorizi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Rodinné vorizi <info@vorizi.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rodinné vorizi - memory card game for the whole family")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
