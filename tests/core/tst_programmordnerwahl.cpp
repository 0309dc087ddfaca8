// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its files: beside a writable executable, in the user's data folder when
// installed (under a share folder or with the installer's marker) or read-only; the default point
// keys are read where they were shipped, own point keys are written to the program folder.

#include "core/programmordnerwahl.h"
#include "files/punkteschluessel.h"
#include "support/deutsch.h"
#include "support/fakedialoge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The rights the owner of a path has as an unprivileged user: those of the mode's owner bits. The
// superuser (as the tests run in CI) may write a folder whatever its mode says.
QFileDevice::Permissions rechteDesEigentuemers(const QString& pfad) {
    const QFileDevice::Permissions modus = QFileInfo(pfad).permissions();
    QFileDevice::Permissions rechte;
    rechte.setFlag(QFileDevice::ReadUser, modus.testFlag(QFileDevice::ReadOwner));
    rechte.setFlag(QFileDevice::WriteUser, modus.testFlag(QFileDevice::WriteOwner));
    rechte.setFlag(QFileDevice::ExeUser, modus.testFlag(QFileDevice::ExeOwner));
    return rechte;
}

}  // namespace

class TestProgrammordnerwahl : public QObject {
    Q_OBJECT

    DeutschesGebietsschema deutsch_;

private slots:
    void wahl_data() {
        QTest::addColumn<QString>("exeOrdner");
        QTest::addColumn<bool>("schreibgeschuetzt");
        QTest::addColumn<QString>("erwarteterOrdner");
        QTest::addColumn<QString>("erwarteteVorgaben");
        QTest::newRow("entpackt") << "kabri" << false << "kabri"
                                  << "kabri";
        QTest::newRow("installiert") << "usr/bin" << false << "benutzer"
                                     << "usr/share/kabri";
        QTest::newRow("schreibgeschützt") << "kabri" << true << "benutzer"
                                          << "kabri";
        QTest::newRow("installiert mit Marke") << "programme/kabri" << false << "benutzer"
                                               << "programme/kabri";
    }
    void wahl() {
        QFETCH(QString, exeOrdner);
        QFETCH(bool, schreibgeschuetzt);
        QFETCH(QString, erwarteterOrdner);
        QFETCH(QString, erwarteteVorgaben);
#ifdef Q_OS_WIN
        if (schreibgeschuetzt)
            QSKIP(
                "Qt cannot take the write permission of a Windows folder; there the installed "
                "program is told by its marker");
#endif
        QTemporaryDir dir;
        const QDir wurzel(dir.path());
        for (const char* ordner : {"kabri", "usr/bin", "usr/share/kabri", "programme/kabri"})
            QVERIFY(wurzel.mkpath(QString::fromLatin1(ordner)));
        QFile marke(wurzel.filePath("programme/kabri/" + INSTALLATIONSMARKE));
        QVERIFY(marke.open(QIODevice::WriteOnly));
        marke.close();
        if (schreibgeschuetzt)
            QFile::setPermissions(wurzel.filePath(exeOrdner),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);

        // The read-only folder is asked as its owner sees it, so that the row also holds for the
        // superuser.
        const Programmordner gewaehlt =
            waehleProgrammordner(wurzel.filePath(exeOrdner), wurzel.filePath("benutzer"),
                                 schreibgeschuetzt ? rechteDesEigentuemers : tatsaechlicheRechte);
        QFile::setPermissions(wurzel.filePath(exeOrdner),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(gewaehlt.ordner(), wurzel.filePath(erwarteterOrdner));
        QCOMPARE(gewaehlt.datei("Kabri.ini"), wurzel.filePath(erwarteterOrdner + "/Kabri.ini"));
        QCOMPARE(gewaehlt.dataDatei("AutosaveRunde1.sav"),
                 wurzel.filePath(erwarteterOrdner + "/Data/AutosaveRunde1.sav"));
        QCOMPARE(gewaehlt.vorgabeDatei("bonus_default.pks"),
                 wurzel.filePath(erwarteteVorgaben + "/bonus_default.pks"));
    }

    // An installed program: the defaults come from the shipped folder, an own table goes to the
    // user's folder and is read from there afterwards.
    void punkteschluesselGetrennt() {
        QTemporaryDir benutzer;
        QTemporaryDir vorgaben;
        QVERIFY(QFile::copy(QDir(QStringLiteral(KABRI_DATA)).filePath("platz_default.pks"),
                            QDir(vorgaben.path()).filePath("platz_default.pks")));
        const Programmordner ordner(benutzer.path(), vorgaben.path());
        FakeDialoge dialoge;
        const int platzModus = 3;  // "Erst Platz dann Punkte"

        auto tabelle = loadPunkteSchlüssel(ordner, platzModus, false, dialoge);
        QVERIFY(tabelle);
        QCOMPARE((*tabelle)[4][1], 3.0);

        (*tabelle)[4][1] = 7.5;
        QVERIFY(speicherePunkteSchluessel(ordner, platzModus, *tabelle, dialoge));
        QVERIFY(QFile::exists(QDir(benutzer.path()).filePath("platz.pks")));
        QCOMPARE(QDir(vorgaben.path()).entryList(QDir::Files), QStringList{"platz_default.pks"});
        QCOMPARE((*loadPunkteSchlüssel(ordner, platzModus, false, dialoge))[4][1], 7.5);
        QCOMPARE((*loadPunkteSchlüssel(ordner, platzModus, true, dialoge))[4][1], 3.0);
        QVERIFY(dialoge.aufrufe.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProgrammordnerwahl)
#include "tst_programmordnerwahl.moc"
