# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build (scripts/windows): the executable's and the windows' icon, the version resource and the test
# programs run under Wine when the build is made on Linux.

# The icon in the sizes Windows asks for, drawn from the SVG of the package at build time.
find_program(KABRI_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(KABRI_ICOTOOL icotool REQUIRED)
set(KABRI_SYMBOL_ORDNER ${CMAKE_BINARY_DIR}/symbol)
set(KABRI_ICO ${KABRI_SYMBOL_ORDNER}/kabri.ico)
set(KABRI_SYMBOL_BILDER)
foreach(groesse 16 20 24 32 40 48 64 256)
  set(bild ${KABRI_SYMBOL_ORDNER}/kabri-${groesse}.png)
  add_custom_command(
    OUTPUT ${bild}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KABRI_SYMBOL_ORDNER}
    COMMAND ${KABRI_RSVG_CONVERT} -w ${groesse} -h ${groesse} -o ${bild}
            ${PROJECT_SOURCE_DIR}/packaging/kabri.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/kabri.svg
    VERBATIM)
  list(APPEND KABRI_SYMBOL_BILDER ${bild})
endforeach()
# The largest size is stored as PNG inside the icon, as Windows expects it.
list(POP_BACK KABRI_SYMBOL_BILDER KABRI_SYMBOL_GROSS)
add_custom_command(
  OUTPUT ${KABRI_ICO}
  COMMAND ${KABRI_ICOTOOL} -c -o ${KABRI_ICO} ${KABRI_SYMBOL_BILDER} -r ${KABRI_SYMBOL_GROSS}
  DEPENDS ${KABRI_SYMBOL_BILDER} ${KABRI_SYMBOL_GROSS}
  VERBATIM)

# The window icon: the same PNGs, built into the program (src/app/fenstersymbol_bilder.cpp).
set_source_files_properties(${KABRI_SYMBOL_BILDER} ${KABRI_SYMBOL_GROSS} PROPERTIES GENERATED TRUE)
qt_add_resources(kabri_app "symbolbilder" PREFIX "/symbol" BASE ${KABRI_SYMBOL_ORDNER}
                 FILES ${KABRI_SYMBOL_BILDER} ${KABRI_SYMBOL_GROSS})

# Qt's German texts: Debian's translation of the same Qt version (qt6-translations-l10n), in
# "translations" beside the program and beside the test programs, where the program looks for it.
find_file(KABRI_QTBASE_DE qtbase_de.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
foreach(ordner ${KABRI_BIN_DIR} ${CMAKE_BINARY_DIR}/tests)
  configure_file(${KABRI_QTBASE_DE} ${ordner}/translations/qtbase_de.qm COPYONLY)
endforeach()

enable_language(RC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kabri.rc.in ${CMAKE_BINARY_DIR}/generated/kabri.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/kabri.rc PROPERTIES OBJECT_DEPENDS ${KABRI_ICO})
target_sources(kabri PRIVATE ${CMAKE_BINARY_DIR}/generated/kabri.rc ${KABRI_ICO})

# Built on Linux, the tests run under Wine in a Wine prefix of the build folder; the wrapper finds
# the DLLs of Qt, libcurl and MinGW through WINEPATH.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                  OUTPUT_VARIABLE KABRI_MINGW_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                  OUTPUT_VARIABLE KABRI_MINGW_PTHREAD OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(KABRI_MINGW_LIBSTDCXX_ORDNER ${KABRI_MINGW_LIBSTDCXX} DIRECTORY)
  get_filename_component(KABRI_MINGW_PTHREAD_ORDNER ${KABRI_MINGW_PTHREAD} DIRECTORY)
  set(KABRI_WINEPATH "Z:${KABRI_WINDOWS_PREFIX}/bin;Z:${KABRI_MINGW_LIBSTDCXX_ORDNER};Z:${KABRI_MINGW_PTHREAD_ORDNER}")
  set(KABRI_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-start.in ${CMAKE_BINARY_DIR}/wine-start @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-start)
endif()

# The program for the screenshot of scripts/windows-bild: kabri.exe's main() with the package
# test's driver linked in, which registers eight players, plays round 1 and leaves the window
# open in round 2. Named kabri.exe in a folder of its own, so that the caption is the program's.
add_executable(kabri_vorfuehrung WIN32 src/app/main.cpp tests/paket/treiber.cpp)
target_link_libraries(kabri_vorfuehrung PRIVATE kabri_app Qt6::Test)
target_include_directories(kabri_vorfuehrung PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(kabri_vorfuehrung PRIVATE KABRI_TREIBER_FENSTER_BLEIBT)
set_target_properties(kabri_vorfuehrung PROPERTIES OUTPUT_NAME kabri
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/vorfuehrung)
