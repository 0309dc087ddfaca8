// SPDX-License-Identifier: GPL-3.0-or-later
#include "handy/netzwerkadressen.h"

#include <QNetworkInterface>

QStringList lauschadressen() {
    QStringList adressen;
    for (const QNetworkInterface& schnittstelle : QNetworkInterface::allInterfaces()) {
        const auto f = schnittstelle.flags();
        // Interfaces that are down, not running or loopback are skipped.
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning) ||
            f.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& eintrag : schnittstelle.addressEntries()) {
            const QHostAddress a = eintrag.ip();
            // Only IPv4 addresses are listed, each once, even when several interfaces share one.
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() &&
                !adressen.contains(a.toString()))
                adressen << a.toString();
        }
    }
    // The loopback address is always appended last, whatever the interfaces are.
    adressen << QStringLiteral("127.0.0.1");
    return adressen;
}
