# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads), used by
# scripts/windows-deps for Qt and libcurl and by scripts/windows for the program.
# KABRI_WINDOWS_PREFIX names the folder that holds the Windows builds of Qt and libcurl
# (from the command line or the environment). Qt's host tools (moc, rcc, uic) are Debian's.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KABRI_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KABRI_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KABRI_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KABRI_MINGW}-windres)

if(NOT KABRI_WINDOWS_PREFIX AND DEFINED ENV{KABRI_WINDOWS_PREFIX})
  set(KABRI_WINDOWS_PREFIX "$ENV{KABRI_WINDOWS_PREFIX}")
endif()
# try_compile projects read this file again and need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KABRI_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${KABRI_MINGW} ${KABRI_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT QT_HOST_PATH)
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
