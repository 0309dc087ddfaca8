// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Hilfe", last in the menu bar: the short guide in the program's own text browser
// with its sections, and "Über Kabri" with version, licence and libraries.

#include "support/deutsch.h"
#include "ui/form1testfenster.h"
#include "version.h"

#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

// Qt Test class. QTEST_MAIN runs each private slot as one test case, and each case builds its own
// Form1Testfenster, so no window state carries over from one case to the next.
class TestHilfe : public QObject {
    Q_OBJECT

private:
    // A member of the test object, so it is constructed before the first slot runs and lives until
    // after the last one.
    DeutschesGebietsschema deutsch_;

private slots:
    // After the menus of the rules and "Drucken"; the rules' menus keep their order.
    void menue() {
        Form1Testfenster w;
        QStringList titel, namen;
        // Collects each top-level action's text, and the object name of its menu, in menu bar
        // order. The comparison below therefore checks the order of the menus and not just that
        // they are present.
        for (QAction* a : w.fenster->menuBar()->actions()) {
            titel << a->text();
            namen << a->menu()->objectName();
        }
        QCOMPARE(titel, (QStringList{"Datei", "Bearbeiten", "Export", "Funktion", "Tools",
                                     "Drucken", "Hilfe"}));
        // Pins the last menu to the object name M_Hilfe, which element<QMenu> looks up next.
        QCOMPARE(namen.last(), QStringLiteral("M_Hilfe"));
        QStringList eintraege;
        // Each entry is recorded as objectName=text, e.g. M_Kurzanleitung=Kurzanleitung. One
        // comparison then checks both the names the tests trigger entries by and the labels the
        // user sees.
        for (QAction* a : w.element<QMenu>("M_Hilfe")->actions())
            eintraege << a->objectName() + QLatin1Char('=') + a->text();
        QCOMPARE(eintraege,
                 (QStringList{"M_Kurzanleitung=Kurzanleitung", "M_ÜberKabri=Über Kabri"}));
    }

    // The page comes from the program's resources with every section, and the links of its table
    // of contents lead to them.
    void kurzanleitung() {
        Form1Testfenster w;
        w.menue("M_Kurzanleitung");
        // findChild searches the main window's children, so the guide's browser must be parented
        // under it.
        auto* browser = w.fenster->findChild<QTextBrowser*>(QStringLiteral("txtKurzanleitung"));
        QVERIFY(browser);
        QVERIFY(browser->window()->isVisible());
        QCOMPARE(browser->window()->windowTitle(), QStringLiteral("Kabri – Kurzanleitung"));
        QStringList abschnitte;
        // Walks every text block in document order and keeps those whose heading level is 2, as
        // QTextDocument sets for h2 headings. The list order is therefore the page order.
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() == 2) abschnitte << b.text();
        QCOMPARE(
            abschnitte,
            (QStringList{"Ein Turniertag Schritt für Schritt", "Ergebnisse eintragen",
                         "„Runde Ok?“", "Tabelle neu berechnen (F5)", "Farben und Zeichen",
                         "Faire Sitzplätze", "Werkzeuge", "Drucken",
                         "Beamer-Ansicht und Rundenzeit", "Sitzplan nach Namen und QR-Code",
                         "Ergebnismeldung per Handy", "Serienwertung", "Wo die Dateien liegen"}));
        // toPlainText drops the markup, so the example line is matched as the reader sees it.
        const QString text = browser->toPlainText();
        QVERIFY(
            text.contains(QStringLiteral("[20:15] Tisch 3]: 1.,Anna,61; 2.,Bob,40; 3.,Carl,40")));
        // ziele collects the targets of in-page links, meaning hrefs that start with '#', with the
        // '#' stripped. anker collects every anchor name the page defines.
        QSet<QString> ziele, anker;
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.isAnchor() && f.anchorHref().startsWith(QLatin1Char('#')))
                    ziele << f.anchorHref().mid(1);
                for (const QString& name : f.anchorNames()) anker << name;
            }
        // One distinct in-page target per level-2 heading: 13 headings need 13 targets. ziele is a
        // set, so two links to the same section count as one.
        QCOMPARE(ziele.size(), abschnitte.size());
        // QSet::contains with a set is true only if every link target has a matching anchor, so
        // one broken link fails here.
        QVERIFY(anker.contains(ziele));

        // A second call brings the same window to the front.
        w.menue("M_Kurzanleitung");
        // findChildren counts every browser under the main window; opening a second window would
        // make this 2.
        QCOMPARE(w.fenster->findChildren<QTextBrowser*>().size(), 1);
    }

    // Esc closes the guide's window; the entry shows it again.
    void kurzanleitungMitEscSchliessen() {
        Form1Testfenster w;
        w.menue("M_Kurzanleitung");
        auto* browser = w.fenster->findChild<QTextBrowser*>(QStringLiteral("txtKurzanleitung"));
        QWidget* fenster = browser->window();
        // Waits until the window is active so that the key press is delivered like a real one;
        // keyClick then sends Esc straight to the browser.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        browser->setFocus();
        QTest::keyClick(browser, Qt::Key_Escape);
        // The window is only hidden: the same pointer is used again below to see it shown.
        QVERIFY(!fenster->isVisible());
        w.menue("M_Kurzanleitung");
        QVERIFY(fenster->isVisible());
    }

    void ueberKabri() {
        Form1Testfenster w;
        w.menue("M_ÜberKabri");
        // The About box is not shown for real; the call is recorded in w.dialoge.aufrufe, which
        // must hold exactly one entry with its title and text.
        QCOMPARE(w.dialoge.aufrufe.size(), 1);
        const DialogAufruf& a = w.dialoge.aufrufe.first();
        QCOMPARE(a.titel, QStringLiteral("Über Kabri"));
        // The text must begin with the line "Kabri <version>" followed by a newline. KABRI_VERSION
        // comes from version.h.
        QVERIFY(a.text.startsWith(QStringLiteral("Kabri ") + QLatin1String(KABRI_VERSION) +
                                  QLatin1Char('\n')));
        // qVersion() returns the Qt version loaded at run time, so the text must name that
        // version, followed by an en dash.
        const QString qt =
            QStringLiteral("\nQt ") + QLatin1String(qVersion()) + QStringLiteral(" – ");
        QVERIFY(a.text.contains(qt));
        // Each fragment is checked on its own, and QVERIFY2 prints the missing one. A leading
        // newline means the library must start a line. Some fragments pin only part of the
        // version, e.g. libqrencode 4.
        for (const char* teil :
             {"GPL-3.0-or-later", "(LGPL-3.0)", "\nlibcurl ", "curl-Lizenz", "\nlibqrencode 4.",
              "(LGPL-2.1)", "\ncpp-httplib 0.11.", "MIT-Lizenz"})
            QVERIFY2(a.text.contains(QString::fromUtf8(teil)), teil);
    }
};

QTEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
