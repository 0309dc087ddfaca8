// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the Windows build of a test runs under Wine rather than on Windows: the few checks that
// Wine cannot make (Schannel there accepts any server certificate) are skipped by name.

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

inline bool unterWine() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

// The reason given where such a check is skipped.
inline const char* const kWineSchannel =
    "Wine's Schannel accepts a certificate no trusted root signs; Windows checks it";
