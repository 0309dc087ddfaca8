// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The address the heading of the program's pages links to ("Homepage:").

#include <QString>

// True for an address a page may link to: an http or https address, or an address relative to
// the page (no scheme: "index.html", "../liga/", "/verein/", "//example.org/"). Any other scheme
// ("javascript:", "data:", "vbscript:", "file:", ...) is refused, and so is a blank or control
// character anywhere (a browser drops tabs and line ends inside an address, so "java<TAB>script:"
// would run as "javascript:"). An empty text is no link.
bool istErlaubterHomepageLink(const QString& text);
