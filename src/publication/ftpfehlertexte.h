// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// German texts for what goes wrong on an FTP connection, for the director's messages: libcurl's
// result codes and the server's reply codes that occur in practice (server not found, no
// connection, login refused, time-out, certificate, no room). Rare codes have none; their
// messages keep the library's or the server's own words.

#include <QString>
#include <optional>

// The text of a libcurl result code (CURLcode).
std::optional<QString> curlFehlertext(int code);
// The text of an FTP reply code of a refusal (4xx, 5xx).
std::optional<QString> ftpAntworttext(int code);
