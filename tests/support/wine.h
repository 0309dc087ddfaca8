// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the Windows build of a test runs under Wine rather than on Windows: the few checks that
// Wine cannot make (Schannel there accepts any server certificate) are skipped by name; and the
// Linux path of a Windows path, for the Linux tools such a test starts.

#include <QDir>
#include <QString>
#include <string>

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

// The Linux path of a Windows path under Wine (the path itself elsewhere).
inline QString unixPfad(const QString& pfad) {
#ifdef _WIN32
    using Umwandlung = char* (*)(const wchar_t*);
    const auto umwandlung = reinterpret_cast<Umwandlung>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!umwandlung) return pfad;
    const std::wstring breit = QDir::toNativeSeparators(pfad).toStdWString();
    char* unix = umwandlung(breit.c_str());
    if (!unix) return pfad;
    const QString ergebnis = QString::fromLocal8Bit(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return ergebnis;
#else
    return pfad;
#endif
}

// The reason given where such a check is skipped.
inline const char* const kWineSchannel =
    "Wine's Schannel accepts a certificate no trusted root signs; Windows checks it";
