# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game the way a distribution lays out a game: the program in games/ (on the
# PATH of every user), its songs, manual and translations in share/games/vorizi/, where the
# program finds them (VORIZI_GAME_FILES_FROM_PROGRAM, set in the top CMakeLists.txt); the
# desktop's menu entry, icon and metadata; the manual pages, the copyright file and the
# changelog.

# The copyright file, the changelog and the manual pages, made from the AppStream metadata's
# newest release, .reuse/dep5, LICENSES/ and tools/make_manpage.py.
set(VORIZI_PACKAGE_DOCS ${CMAKE_BINARY_DIR}/package-docs)
set(VORIZI_PACKAGE_DOC_FILES
    ${VORIZI_PACKAGE_DOCS}/copyright ${VORIZI_PACKAGE_DOCS}/changelog.gz
    ${VORIZI_PACKAGE_DOCS}/man/vorizi.6 ${VORIZI_PACKAGE_DOCS}/man/vorizi.6.gz
    ${VORIZI_PACKAGE_DOCS}/man/cs/vorizi.6 ${VORIZI_PACKAGE_DOCS}/man/cs/vorizi.6.gz)
file(GLOB VORIZI_LICENCE_TEXTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSES/*.txt)
add_custom_command(OUTPUT ${VORIZI_PACKAGE_DOC_FILES}
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/make_package_docs.py ${PROJECT_VERSION}
            ${PROJECT_SOURCE_DIR} ${VORIZI_PACKAGE_DOCS}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_package_docs.py
            ${PROJECT_SOURCE_DIR}/tools/make_manpage.py
            ${PROJECT_SOURCE_DIR}/packaging/org.example.vorizi.metainfo.xml
            ${PROJECT_SOURCE_DIR}/.reuse/dep5 ${VORIZI_LICENCE_TEXTS}
    COMMENT "Writing the copyright file, the changelog and the manual pages")
add_custom_target(vorizi_package_docs ALL DEPENDS ${VORIZI_PACKAGE_DOC_FILES})

# The program's symbols, split off into vorizi.debug beside it: the package carries the program
# stripped, and a debugger finds the symbols by the program's build id once the file lies in
# /usr/lib/debug/.build-id/.
add_custom_command(TARGET vorizi POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:vorizi> $<TARGET_FILE:vorizi>.debug
    COMMENT "Keeping the program's symbols in vorizi.debug")

install(TARGETS vorizi RUNTIME DESTINATION ${VORIZI_PROGRAM_DIR})
install(FILES ${VORIZI_SONGS} DESTINATION ${VORIZI_GAME_FILES_DIR}/audio)
install(FILES ${VORIZI_MANUAL_FILES} DESTINATION ${VORIZI_GAME_FILES_DIR})
install(FILES ${VORIZI_QM_FILES} DESTINATION ${VORIZI_GAME_FILES_DIR})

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
install(FILES ${VORIZI_PACKAGE_DOCS}/man/vorizi.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${VORIZI_PACKAGE_DOCS}/man/cs/vorizi.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man6)
install(FILES README.md assets/README.md ${VORIZI_PACKAGE_DOCS}/copyright
              ${VORIZI_PACKAGE_DOCS}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A Debian package whose dependencies dpkg-shlibdeps reads off the program, which it carries
# stripped (its symbols stay in vorizi.debug in the build folder).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorizi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Rodinné vorizi team <info@vorizi.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory card game (pexeso) for the whole family")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Rodinné vorizi, the family memory game, is pexeso, the memory card game
that Czech and Slovak children grow up with. Cards lie face down on a grid
of 12 to 56; players take turns turning two cards, and a matching pair is
removed and scores.
.
There is a picture game and a sound game, in which the two cards of a pair
play the same song. Two to four people play at one computer, or one person
plays against the computer at five levels. Six colour themes, four picture
sets (children's, Advent, Christmas, Easter), ten folk songs, and the
family's own photos and songs.
.
The game speaks Czech, Slovak and English.]=])
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vorizi.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Folders that belong to the system keep the system's permissions: 0755, owned by root.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
