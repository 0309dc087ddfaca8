// SPDX-License-Identifier: GPL-3.0-or-later
#include "planning/sitzplannachnamen.h"
#include "support/deutsch.h"
#include "support/turnierbau.h"

#include <QtTest>

class TestSitzplanNachNamen : public QObject {
    Q_OBJECT
    DeutschesGebietsschema deutsch_;

private slots:

    // German order ignores case and puts umlauts beside their base letter; ties keep table order.
    void sortiertNachNamenMitTischUndSitz() {
        Turnier t;
        meldeSpieler(t, {"zora", "Ärger", "Bert", "Adam", "bert", "Otto", "Öhm"});
        // Round 2 has tables of 3, 4 and 1 players; the 0 at the second table is an empty chair,
        // so player 5 sits in seat 3 and the 0 yields no line.
        setzeRunde(t, 2, {{1, 2, 3}, {4, 0, 5, 6}, {7}});
        // The 11 is the number shown for table 1, so the three tables read T11, T12 and T13.
        const QList<Sitzplatz> plaetze = sitzplanNachNamen(t, 2, 11);
        QStringList zeilen;
        for (const Sitzplatz& p : plaetze)
            zeilen << p.name + ' ' + p.tisch + '/' + QString::number(p.sitz);
        QCOMPARE(zeilen, QStringList({"Adam T12/1", "Ärger T11/2", "Bert T11/3", "bert T12/3",
                                      "Öhm T13/1", "Otto T12/4", "zora T11/1"}));
    }

    void ungezogeneRundeIstLeer() {
        Turnier t;
        meldeSpieler(t, {"Adam"});
        setzeRunde(t, 1, {{1}});
        // Round 2 was never seated, and 0 and MAX_RUNDEN + 1 lie outside the rounds; each gives an
        // empty list.
        QVERIFY(sitzplanNachNamen(t, 2, 1).isEmpty());
        QVERIFY(sitzplanNachNamen(t, 0, 1).isEmpty());
        QVERIFY(sitzplanNachNamen(t, MAX_RUNDEN + 1, 1).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSitzplanNachNamen)
#include "tst_sitzplannachnamen.moc"
