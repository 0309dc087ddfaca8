// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared by the program's HTML pages (the results page, the series page): the page's
// text, escaping, cells, and the head and foot in the colours and links of the options.

#include "core/optionen.h"

#include <QString>

// The page's text: every line followed by CR LF, built straight into one string.
class HtmlText {
public:
    template <typename Zeile>
    HtmlText& operator<<(const Zeile& zeile) {
        text_ += zeile;
        text_ += QLatin1String("\r\n");
        return *this;
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

QString html(const QString& text);
// A centred cell, tag "th" or "td", of HTML that is already escaped.
QString htmlZelle(const QString& tag, const QString& inhalt);
// The colours of the options for bgcolor: each one's value when it is a colour (istHtmlFarbe),
// else its default, so that a page never carries anything else there.
QString seitenfarbe(const HtmlOptionen& o);
QString spielplanfarbe(const HtmlOptionen& o);
QString tabellenfarbe(const HtmlOptionen& o);
// "<html>" up to the heading: the title (escaped here), the page colour, the home-page link
// (only an address istErlaubterHomepageLink accepts; else the heading is plain text).
void htmlKopf(HtmlText& z, const QString& titel, const HtmlOptionen& o);
// The time of the last update, the credit line and the end of the page.
void htmlFuss(HtmlText& z);
// The text as the page file holds it: Windows-1252.
QByteArray htmlBytes(const HtmlText& z);
