// SPDX-License-Identifier: GPL-3.0-or-later
// The file choosers: the filter's ending added to a name typed without it, the question before a
// file of the completed name is replaced, and the folder chosen last as the next start, in Qt's
// real dialogs as the program opens them.

#include "support/dateihilfen.h"
#include "ui/gemeinsam/dateiwahl.h"
#include "ui/gemeinsam/qtdialoge.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Answers the modal dialogs as they come up: each step waits for a visible modal window of its
// type and acts on it.
class Bediener {
public:
    template <typename T>
    void dann(std::function<void(T*)> schritt) {
        schritte_.enqueue([schritt](QWidget* w) {
            T* fenster = qobject_cast<T*>(w);
            if (!fenster || !fenster->isVisible()) return false;
            schritt(fenster);
            return true;
        });
    }
    void los(const std::function<void()>& oeffne) {
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [this] {
            if (!schritte_.isEmpty() && schritte_.head()(QApplication::activeModalWidget()))
                schritte_.dequeue();
        });
        takt.start(20);
        oeffne();
    }
    bool fertig() const { return schritte_.isEmpty(); }

private:
    QQueue<std::function<bool(QWidget*)>> schritte_;
};

// Types a name into the file dialog and confirms it.
std::function<void(QFileDialog*)> tippe(const QString& name) {
    return [name](QFileDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog*>(d)->accept();  // QFileDialog::accept, as the Save button
    };
}

const QString SAV = QStringLiteral("Kabri Speicherdatei (*.sav)|*.sav");

}  // namespace

class TestDateiwahl : public QObject {
    Q_OBJECT

private slots:
    void endung_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("erwartet");
        const QString csv = QStringLiteral("CSV-Datei (*.csv)|*.csv");
        const QString zwei =
            QStringLiteral("Text (*.txt)|*.txt|CSV-Datei (*.csv;*.tsv)|*.csv;*.tsv");
        QTest::newRow("ohne") << "/d/Frühjahr" << SAV << ""
                              << "/d/Frühjahr.sav";
        QTest::newRow("schon da") << "/d/a.sav" << SAV << ""
                                  << "/d/a.sav";
        QTest::newRow("gross") << "/d/A.SAV" << SAV << ""
                               << "/d/A.SAV";
        QTest::newRow("Datum") << "/d/Turnier 12.05.2026" << SAV << ""
                               << "/d/Turnier 12.05.2026.sav";
        QTest::newRow("andere Endung") << "/d/liste.txt" << csv << ""
                                       << "/d/liste.txt.csv";
        QTest::newRow("Punkt am Ende") << "/d/Herbst." << csv << ""
                                       << "/d/Herbst.csv";
        QTest::newRow("Punkt im Ordner") << "/d.x/Herbst" << csv << ""
                                         << "/d.x/Herbst.csv";
        QTest::newRow("ohne Leerzeichen") << "/d/Drei Plätze"
                                          << "Preisgeld File(*.pgf)|*.pgf"
                                          << ""
                                          << "/d/Drei Plätze.pgf";
        QTest::newRow("gewaehlt") << "/d/x" << zwei << "CSV-Datei (*.csv;*.tsv)"
                                  << "/d/x.csv";
        QTest::newRow("zweite Endung") << "/d/x.tsv" << zwei << "CSV-Datei (*.csv;*.tsv)"
                                       << "/d/x.tsv";
        QTest::newRow("unbekannt gewaehlt") << "/d/x" << zwei << "Bilder"
                                            << "/d/x.txt";
        QTest::newRow("alle Dateien") << "/d/x"
                                      << "Alle Dateien (*.*)|*.*"
                                      << ""
                                      << "/d/x";
        QTest::newRow("abgebrochen") << "" << SAV << ""
                                     << "";
    }
    void endung() {
        QFETCH(QString, pfad);
        QFETCH(QString, filter);
        QFETCH(QString, gewaehlt);
        QTEST(mitFilterEndung(pfad, filter, gewaehlt), "erwartet");
    }

    // The real dialogs: a name without ending is saved with it; an existing file of that name is
    // replaced only after "Ja"; the next dialog, open or save, starts in the folder chosen.
    void echteDialoge() {
        QTemporaryDir ordner;
        const QString vorhanden = ordner.filePath(QStringLiteral("Frühjahr.sav"));
        schreibeDatei(vorhanden, "alt");
        QtDialoge dialoge(nullptr);

        Bediener b;
        b.dann<QFileDialog>([&](QFileDialog* d) {
            d->setDirectory(ordner.path());
            tippe(QStringLiteral("Frühjahr"))(d);
        });
        b.dann<QMessageBox>([](QMessageBox* m) {
            QVERIFY(m->text().contains(QStringLiteral("„Frühjahr.sav“")));
            for (QAbstractButton* k : m->buttons())
                if (k->text() == QStringLiteral("Nein")) k->click();
        });
        b.dann<QFileDialog>(tippe(QStringLiteral("Herbst")));
        QString pfad;
        b.los([&] { pfad = dialoge.dateiSpeichern(SAV, QString(), QString()); });
        QVERIFY(b.fertig());
        QCOMPARE(pfad, ordner.filePath(QStringLiteral("Herbst.sav")));
        QCOMPARE(letzterOrdner(), ordner.path());

        QString startordner;
        Bediener oeffnen;
        oeffnen.dann<QFileDialog>([&](QFileDialog* d) {
            startordner = d->directory().absolutePath();
            d->reject();
        });
        oeffnen.los([&] { dialoge.dateiOeffnen(SAV, QString()); });
        QCOMPARE(startordner, ordner.path());

        // "Ja" takes the existing file; the dialog already starts in the folder.
        Bediener ersetzen;
        ersetzen.dann<QFileDialog>(tippe(QStringLiteral("Frühjahr")));
        ersetzen.dann<QMessageBox>([](QMessageBox* m) {
            for (QAbstractButton* k : m->buttons())
                if (k->text() == QStringLiteral("Ja")) k->click();
        });
        ersetzen.los([&] { pfad = dialoge.dateiSpeichern(SAV, QString(), QString()); });
        QCOMPARE(pfad, vorhanden);

        // A proposed name goes into that folder; a proposal with a folder of its own stays.
        QCOMPARE(startPfad(QStringLiteral("Rangliste.csv")),
                 ordner.filePath(QStringLiteral("Rangliste.csv")));
        QCOMPARE(startPfad(QStringLiteral("/srv/Data/")), QStringLiteral("/srv/Data/"));
        QCOMPARE(dateiInhalt(vorhanden), QByteArray("alt"));
    }
};

QTEST_MAIN(TestDateiwahl)
#include "tst_dateiwahl.moc"
