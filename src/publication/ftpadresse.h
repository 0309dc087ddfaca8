// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Server names as directors write them in the options dialog.

#include <QString>
#include <optional>

struct FtpAdresse {
    QString host;
    int port = 21;
};

// A host name or address, optionally followed by ":" and a port ("ftp.example.org",
// "192.0.2.7:2121", "[2001:db8::7]:2121"); port 21 when none is given. Nothing for a text that
// is no such name (empty, a path, a user part, a port outside 1..65535).
std::optional<FtpAdresse> leseFtpAdresse(const QString& server);
