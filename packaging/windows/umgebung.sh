# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/windows-deps and scripts/windows: where the Windows tool chain lives.
# The folder is named after Debian's Qt, whose host tools (moc, rcc, uic) the cross build uses,
# so that a new Qt from Debian gets a tool chain of its own.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
[ -n "$qt_version" ] || qt_version=unbekannt
windows_cache="${XDG_CACHE_HOME:-$HOME/.cache}/kabri-windows/qt-${qt_version//[:~]/_}"
export KABRI_WINDOWS_PREFIX="$windows_cache/prefix"
windows_toolchain="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/mingw-w64.cmake"
# The parts of the tool chain, each with a stamp in "$windows_cache/stempel" when complete.
windows_teile=(qtbase curl qrencode httplib lizenzen)
