// SPDX-License-Identifier: GPL-3.0-or-later
#define QT_USE_QSTRINGBUILDER

#include "publication/htmlbausteine.h"

#include "core/homepagelink.h"
#include "core/htmlfarbe.h"
#include "core/uhr.h"
#include "files/textdatei.h"
#include "version.h"

#include <QLocale>

namespace {

// Builds the pieces shared by the HTML pages: escaping, centred cells, the head with title,
// background colour and optional home-page link, and the foot with update time and credit. Colours
// pass through farbe, which keeps a stored value only when istHtmlFarbe accepts it and otherwise
// takes the same field of a default-constructed HtmlOptionen. A page is opened with htmlKopf,
// filled, closed with htmlFuss, and htmlBytes then turns the collected text into Windows-1252
// bytes.
const QString kVersion = QLatin1String(KABRI_VERSION);
const QString kHomepage = QString::fromUtf8(KABRI_HOMEPAGE);
const QString kCredit = QStringLiteral("vom Kabri-Team");

// The member pointer picks the same field from one static default-constructed HtmlOptionen, so all
// three colour getters share this one check.
QString farbe(const QString& wert, QString HtmlOptionen::*feld) {
    static const HtmlOptionen vorgaben;
    return istHtmlFarbe(wert) ? wert : vorgaben.*feld;
}

}  // namespace

QString html(const QString& text) {
    return text.toHtmlEscaped();
}

QString htmlZelle(const QString& tag, const QString& inhalt) {
    return QLatin1Char('<') + tag + QLatin1String(" align=\"center\">") + inhalt +
           QLatin1String("</") + tag + QLatin1Char('>');
}

QString seitenfarbe(const HtmlOptionen& o) {
    return farbe(o.farbDefHTML, &HtmlOptionen::farbDefHTML);
}

QString spielplanfarbe(const HtmlOptionen& o) {
    return farbe(o.farbDefSpielplan, &HtmlOptionen::farbDefSpielplan);
}

QString tabellenfarbe(const HtmlOptionen& o) {
    return farbe(o.farbDefTabelle, &HtmlOptionen::farbDefTabelle);
}

void htmlKopf(HtmlText& z, const QString& titel, const HtmlOptionen& o) {
    const QString name = html(titel);
    z << QStringLiteral("<html>") << QStringLiteral("<head>")
      << QStringLiteral("<title>") + name + QStringLiteral("</title>") << QStringLiteral("</head>")
      << QStringLiteral("<body bgcolor = \"#") + seitenfarbe(o) + QStringLiteral("\">");
    // Only an http, https or relative address becomes a link; a script address never does.
    if (!istErlaubterHomepageLink(o.homepageLink))
        z << QStringLiteral("<center><H1>") + name + QStringLiteral("</H1></center><br><br>");
    else
        z << QStringLiteral("<center><H1><a href=\"") + html(o.homepageLink) +
                 QStringLiteral("\">") + name + QStringLiteral("</a></H1></center><br><br>");
}

void htmlFuss(HtmlText& z) {
    // The update time is jetzt() in the current locale's short format, so its text follows the
    // system's regional settings.
    z << QStringLiteral("<br><br><br><br> <center> letze Aktualisierung: ") +
             QLocale().toString(jetzt(), QLocale::ShortFormat) + QStringLiteral("</center>")
      << QStringLiteral("<br><center>erstellt mit <a href=") + kHomepage +
             QStringLiteral(">Kabri V") + kVersion + QStringLiteral("</a> ") + kCredit +
             QStringLiteral(" </center>")
      << QStringLiteral("</body>") << QStringLiteral("</html>");
}

QByteArray htmlBytes(const HtmlText& z) {
    QByteArray bytes;
    haengeWindows1252An(bytes, z.text());
    return bytes;
}
