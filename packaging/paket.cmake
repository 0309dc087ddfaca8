# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules and the Debian package: `cpack -G DEB` in the build folder (scripts/package).
# Installed, the program lives in /usr/bin, the default point keys in /usr/share/kabri, and the
# director's files in the user's data folder (src/core/programmordnerwahl.h).

include(GNUInstallDirs)

set(KABRI_PAKET_ORDNER ${PROJECT_SOURCE_DIR}/packaging)
# Debian wants 0755 directories, whatever the build machine's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS kabri RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KABRI_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/kabri)
install(FILES ${KABRI_PAKET_ORDNER}/kabri.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KABRI_PAKET_ORDNER}/kabri.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The changelog of a native package and the manual page, compressed as Debian wants them.
set(KABRI_GZ_DATEIEN)
foreach(name changelog kabri.1)
  set(ziel ${CMAKE_BINARY_DIR}/paket/${name}.gz)
  add_custom_command(
    OUTPUT ${ziel}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/paket
    COMMAND gzip -9nc ${KABRI_PAKET_ORDNER}/${name} > ${ziel}
    DEPENDS ${KABRI_PAKET_ORDNER}/${name}
    VERBATIM)
  list(APPEND KABRI_GZ_DATEIEN ${ziel})
endforeach()
add_custom_target(kabri_paketdateien ALL DEPENDS ${KABRI_GZ_DATEIEN})
install(FILES ${KABRI_PAKET_ORDNER}/copyright ${CMAKE_BINARY_DIR}/paket/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/paket/kabri.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME kabri)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kabri")
set(CPACK_PACKAGE_CONTACT "Kabri <kabri@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tournament organiser for multi-player table games")
# The extended description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kabri runs a tournament of board and card games played at tables of 2 to 6
players: registration of up to 150 players, Swiss, Swiss with elimination or
random seating, four scoring modes with point-key tables, an HTML results
page with FTP upload and save files with autosave. Its windows are German.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds: Qt's German texts of its dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
