// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round clock the director runs for the room: a duration in minutes, started, paused and
// reset by hand, counting down on the program's clock (jetzt()). It lives only as long as the
// program runs; no file holds it.

#include <QDateTime>
#include <QString>

class Rundenuhr {
public:
    enum class Zustand { Gestoppt, Laeuft, Angehalten, Abgelaufen };

    static constexpr int MIN_MINUTEN = 1;
    static constexpr int MAX_MINUTEN = 600;
    static constexpr int STANDARD_MINUTEN = 60;
    // The warning begins with this many seconds left.
    static constexpr int WARNUNG_SEKUNDEN = 5 * 60;

    int dauerMinuten() const { return dauerMinuten_; }
    // A duration in MIN_MINUTEN..MAX_MINUTEN resets the clock to it; false, and nothing changes,
    // for any other.
    bool setzeDauer(int minuten);

    // Runs from a stop or a pause; nothing while it runs or after it expired.
    void starte();
    // Pauses a running clock.
    void halteAn();
    // The full duration, stopped.
    void setzeZurueck();

    Zustand zustand() const;
    // Whole seconds left, rounded up, so the display reaches 00:00 only at the end.
    int restSekunden() const;
    // Running or paused within the last WARNUNG_SEKUNDEN, or expired.
    bool warnung() const;
    // "mm:ss" of the time left (minutes beyond 99 have three digits).
    static QString alsText(int sekunden);

private:
    qint64 restMillisekunden() const;

    int dauerMinuten_ = STANDARD_MINUTEN;
    // Time used before the current run.
    qint64 verbrauchtMs_ = 0;
    // The start of the current run; invalid while the clock does not run.
    QDateTime laeuftSeit_;
    // Started since the last reset.
    bool gestartet_ = false;
};
