// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rundenuhr.h"

#include "core/uhr.h"

#include <algorithm>

bool Rundenuhr::setzeDauer(int minuten) {
    if (minuten < MIN_MINUTEN || minuten > MAX_MINUTEN) return false;
    dauerMinuten_ = minuten;
    // A new duration always starts from full, dropping time already used.
    setzeZurueck();
    return true;
}

void Rundenuhr::starte() {
    const Zustand z = zustand();
    if (z != Zustand::Gestoppt && z != Zustand::Angehalten) return;
    // Time used in earlier runs stays in verbrauchtMs_, so a start after a pause continues the
    // countdown.
    laeuftSeit_ = jetzt();
    gestartet_ = true;
}

void Rundenuhr::halteAn() {
    if (zustand() != Zustand::Laeuft) return;
    // Clearing laeuftSeit_ marks the pause; gestartet_ stays true, so zustand() reports
    // Angehalten.
    verbrauchtMs_ += laeuftSeit_.msecsTo(jetzt());
    laeuftSeit_ = QDateTime();
}

void Rundenuhr::setzeZurueck() {
    verbrauchtMs_ = 0;
    laeuftSeit_ = QDateTime();
    gestartet_ = false;
}

qint64 Rundenuhr::restMillisekunden() const {
    const qint64 laufend = laeuftSeit_.isValid() ? laeuftSeit_.msecsTo(jetzt()) : 0;
    // 60 minutes with 10 used and 2 running: 3,600,000 − 600,000 − 120,000 = 2,880,000 ms; never
    // below 0.
    return std::max<qint64>(0, qint64(dauerMinuten_) * 60'000 - verbrauchtMs_ - laufend);
}

Rundenuhr::Zustand Rundenuhr::zustand() const {
    // Checked first, so an overrun clock is Abgelaufen even while laeuftSeit_ is still set, and
    // starte() refuses it until a reset.
    if (restMillisekunden() == 0) return Zustand::Abgelaufen;
    if (laeuftSeit_.isValid()) return Zustand::Laeuft;
    return gestartet_ ? Zustand::Angehalten : Zustand::Gestoppt;
}

int Rundenuhr::restSekunden() const {
    return int((restMillisekunden() + 999) / 1000);
}

bool Rundenuhr::warnung() const {
    return zustand() != Zustand::Gestoppt && restSekunden() <= WARNUNG_SEKUNDEN;
}

QString Rundenuhr::alsText(int sekunden) {
    // 125 seconds gives "02:05".
    return QStringLiteral("%1:%2")
        .arg(sekunden / 60, 2, 10, QLatin1Char('0'))
        .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}
