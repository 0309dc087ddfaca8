// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hilfe/form1hilfe.h"

#include "core/dialoge.h"
#include "handy/handyserver.h"
#include "version.h"

#include <curl/curl.h>
#include <qrencode.h>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

// The object name set here is how the menu entry can be found by name.
QAction* eintrag(QMenu* menue, const char* name, const char* text) {
    QAction* aktion = menue->addAction(QString::fromUtf8(text));
    aktion->setObjectName(QString::fromUtf8(name));
    return aktion;
}

}  // namespace

QString ueberKabriText() {
    return QStringLiteral(
               "Kabri %1\n"
               "Turnierverwaltung für Brett- und Kartenspiele\n\n"
               "Kabri ist freie Software: Sie dürfen es unter den Bedingungen der GNU General "
               "Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version "
               "(GPL-3.0-or-later), weitergeben und verändern. Kabri wird ohne jede Gewähr "
               "bereitgestellt. Der Lizenztext: https://www.gnu.org/licenses/gpl-3.0.html\n\n"
               "Verwendete Bibliotheken:\n"
               "Qt %2 – GNU Lesser General Public License, Version 3 (LGPL-3.0)\n"
               "libcurl %3 – curl-Lizenz (MIT-artig)\n"
               "libqrencode %4 – GNU Lesser General Public License, Version 2.1 (LGPL-2.1)\n"
               "cpp-httplib %5 – MIT-Lizenz")
        .arg(QLatin1String(KABRI_VERSION), QLatin1String(qVersion()),
             QLatin1String(curl_version_info(CURLVERSION_NOW)->version),
             QLatin1String(QRcode_APIVersionString()), httplibVersion());
}

Form1Hilfe::Form1Hilfe(Dialoge& dialoge, QMenuBar* menues, QWidget* fenster)
    : QObject(fenster), dialoge_(dialoge), fenster_(fenster) {
    QMenu* menue = menues->addMenu(QStringLiteral("Hilfe"));
    menue->setObjectName(QStringLiteral("M_Hilfe"));
    connect(eintrag(menue, "M_Kurzanleitung", "Kurzanleitung"), &QAction::triggered, this,
            &Form1Hilfe::zeigeKurzanleitung);
    connect(eintrag(menue, "M_ÜberKabri", "Über Kabri"), &QAction::triggered, this,
            &Form1Hilfe::zeigeUeberKabri);
}

void Form1Hilfe::zeigeKurzanleitung() {
    if (!kurzanleitung_) {
        // Built on the first call only. Qt::Window makes it a top-level window owned by fenster_,
        // and closing it only hides it, so later calls show the same window again.
        kurzanleitung_ = new QWidget(fenster_, Qt::Window);
        kurzanleitung_->setObjectName(QStringLiteral("Kurzanleitung"));
        kurzanleitung_->setWindowTitle(QStringLiteral("Kabri – Kurzanleitung"));
        auto* browser = new QTextBrowser(kurzanleitung_);
        browser->setObjectName(QStringLiteral("txtKurzanleitung"));
        // Links outside the resource open in the system's browser rather than inside the viewer.
        browser->setOpenExternalLinks(true);
        browser->setSource(QUrl(QStringLiteral("qrc:/hilfe/kurzanleitung.html")));
        auto* layout = new QVBoxLayout(kurzanleitung_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
        kurzanleitung_->resize(720, 640);
        // The Escape shortcut belongs to the guide window, so it closes only that window.
        connect(new QShortcut(QKeySequence(Qt::Key_Escape), kurzanleitung_), &QShortcut::activated,
                kurzanleitung_, &QWidget::close);
    }
    // show, raise and activateWindow also bring a window that is already open back to the front.
    kurzanleitung_->show();
    kurzanleitung_->raise();
    kurzanleitung_->activateWindow();
}

void Form1Hilfe::zeigeUeberKabri() {
    // The message uses the Information symbol with "Über Kabri" as its title.
    dialoge_.meldung(ueberKabriText(), Symbol::Information, QStringLiteral("Über Kabri"));
}
