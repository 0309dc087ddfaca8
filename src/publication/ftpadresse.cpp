// SPDX-License-Identifier: GPL-3.0-or-later
#include "publication/ftpadresse.h"

#include <QUrl>

std::optional<FtpAdresse> leseFtpAdresse(const QString& server) {
    const QUrl url(QStringLiteral("ftp://") + server, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        !url.path().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const int port = url.port(21);
    if (port < 1) return std::nullopt;
    return FtpAdresse{url.host(), port};
}
