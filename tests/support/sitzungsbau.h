// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session without a window over a program folder with the shipped point keys, started as the
// program starts, and the situations the session tests begin from.

#include "core/zufall.h"
#include "sitzung/turniersitzung.h"
#include "support/dateihilfen.h"
#include "support/fakedialoge.h"
#include "support/turnierbau.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class OhneFenster : public EintragsFortschritt {
public:
    void zeigeRest(const QString& rest) override { rest_ = rest; }
    QString ereignisseAbarbeiten() override { return rest_; }

private:
    QString rest_;
};

class OhneFensterErgebnis : public ErgebnisBeobachter {
public:
    void restTextGeaendert(QStringView) override {}
    void ereignisseAbarbeiten() override {}
};

struct Sitz {
    Sitz() {
        zufallSaeen(20240611);
        kopiereStandardSchluessel(ordner.path());
        sitzung.starteProgramm();
    }
    ~Sitz() { QDir::setCurrent(QDir::tempPath()); }

    QTemporaryDir ordner;
    FakeDialoge dialoge;
    Turniersitzung sitzung{Programmordner(ordner.path()), dialoge};
    OhneFenster fortschritt;
};

// The situations before a step.
inline void leer(Sitz&) {}
// Anna .. Hugo with the IDs 1..8, three rounds planned, tables of four.
inline void angemeldet(Sitz& s) {
    s.sitzung.trageNamenEin(QStringLiteral("Anna Bob Carl Dora Emil Fritz Greta Hugo"),
                            s.fortschritt);
    s.sitzung.einstellungen().setzeRundenzahl(QStringLiteral("3"));
}
inline void runde1(Sitz& s) {
    angemeldet(s);
    s.sitzung.drueckeStart();
}
inline void runde2(Sitz& s) {
    runde1(s);
    s.sitzung.setzeRundeOk(true);
    s.sitzung.drueckeStart();
}
// The last planned round is drawn and confirmed.
inline void letzteRundeBestaetigt(Sitz& s) {
    runde2(s);
    s.sitzung.setzeRundeOk(true);
    s.sitzung.drueckeStart();
    s.sitzung.setzeRundeOk(true);
}
// Round 1 seated by hand: Anna, Bob, Carl, Dora at T1, the others at T2.
inline void gesetzt(Sitz& s) {
    runde1(s);
    setzeRunde(s.sitzung.turnier(), 1, {{1, 2, 3, 4}, {5, 6, 7, 8}});
}
