// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How often one address may ask: requests per minute and unknown codes (someone guessing
// codes), each followed by a time of refusal. Times come from the caller (the program's clock),
// so tests can fix them. Not locked: the caller holds its own lock.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <deque>

struct Anfragegrenzen {
    static constexpr int ANFRAGEN_PRO_MINUTE = 60;
    static constexpr int UNBEKANNTE_CODES = 5;
    static constexpr qint64 SPERRE_MS = 10 * 60 * 1000;

    int anfragenProMinute = ANFRAGEN_PRO_MINUTE;
    int unbekannteCodes = UNBEKANNTE_CODES;  // within one time of refusal
    qint64 sperreMs = SPERRE_MS;
};

class Zugangskontrolle {
public:
    explicit Zugangskontrolle(Anfragegrenzen grenzen = {}) : grenzen_(grenzen) {}

    // Counts a request of the address; false when the address is refused: it is blocked, or
    // this request is one too many within a minute, which blocks it from now on.
    bool zaehleAnfrage(const QString& adresse, const QDateTime& zeit);
    // Counts an unknown code the address asked for; false when it is one too many, which
    // blocks the address from now on.
    bool zaehleUnbekanntenCode(const QString& adresse, const QDateTime& zeit);

private:
    struct Verlauf {
        std::deque<qint64> anfragen;
        std::deque<qint64> unbekannte;
        qint64 gesperrtBis = 0;
        qint64 zuletzt = 0;
    };
    Verlauf& verlauf(const QString& adresse, qint64 ms);
    bool zaehle(std::deque<qint64>& zeiten, int grenze, qint64 fenster, Verlauf& v, qint64 ms);
    void vergiss(qint64 ms);

    Anfragegrenzen grenzen_;
    QHash<QString, Verlauf> adressen_;
};
