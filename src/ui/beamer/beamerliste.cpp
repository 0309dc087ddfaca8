// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/beamer/beamerliste.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Gaps in units of the line height: between the cells of a row, between the columns of the list.
constexpr double ZELLABSTAND = 0.6;
constexpr double SPALTENABSTAND = 1.5;

QColor kopfFarbe() {
    return QColor(90, 90, 90);
}

}  // namespace

BeamerListe::BeamerListe(QList<Qt::Alignment> ausrichtung, QStringList kopf, QWidget* eltern)
    : QWidget(eltern), ausrichtung_(std::move(ausrichtung)), kopf_(std::move(kopf)) {
    teileAuf();
}

void BeamerListe::setzeZeilen(QList<QStringList> zeilen) {
    if (zeilen == zeilen_) return;
    zeilen_ = std::move(zeilen);
    teileAuf();
    update();
}

int BeamerListe::breite(const QFontMetrics& masse, const QString& text) {
    auto bekannt = breiten_.constFind(text);
    if (bekannt == breiten_.cend()) bekannt = breiten_.insert(text, masse.horizontalAdvance(text));
    return *bekannt;
}

int BeamerListe::seiten() const {
    return std::max(1, (zeilenAnzahl() + zeilenProSeite() - 1) / zeilenProSeite());
}

void BeamerListe::setzeSeite(int seite) {
    seite_ = std::clamp(seite, 0, seiten() - 1);
    update();
}

QList<QStringList> BeamerListe::zeilenDerSeite() const {
    return zeilen_.mid(qsizetype(seite_) * zeilenProSeite(), zeilenProSeite());
}

void BeamerListe::teileAuf() {
    const QFontMetrics masse(font());
    const int zeile = masse.height();
    const int zellen = int(ausrichtung_.size());
    zellBreiten_.assign(zellen, 0);
    auto miss = [&](const QStringList& texte) {
        for (int z = 0; z < zellen && z < texte.size(); ++z)
            zellBreiten_[z] = std::max(zellBreiten_[z], breite(masse, texte[z]));
    };
    miss(kopf_);
    for (const QStringList& texte : std::as_const(zeilen_)) miss(texte);
    blockBreite_ = int(ZELLABSTAND * zeile) * (zellen - 1);
    for (const int breite : zellBreiten_) blockBreite_ += breite;

    const int abstand = int(SPALTENABSTAND * zeile);
    spalten_ = std::max(1, (width() + abstand) / std::max(1, blockBreite_ + abstand));
    zeilenProSpalte_ = std::max(1, height() / std::max(1, zeile) - kopfzeilen());
    seite_ = std::clamp(seite_, 0, seiten() - 1);
}

void BeamerListe::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    teileAuf();
}

void BeamerListe::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    if (ereignis->type() != QEvent::FontChange) return;
    breiten_.clear();
    teileAuf();
}

void BeamerListe::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QFontMetrics masse(font());
    const int zeile = masse.height();
    const int zellAbstand = int(ZELLABSTAND * zeile);
    const int abstand = int(SPALTENABSTAND * zeile);
    // Equal columns spread over the width, so a page of few rows does not crowd the left edge.
    const int blockBreite = std::max(blockBreite_, (width() - abstand * (spalten_ - 1)) / spalten_);

    // Texts drawn at their baseline, right-aligned ones by their measured width: a text laid out
    // in a rectangle costs several times as much, and a page has hundreds.
    auto zeichneZeile = [&](const QStringList& texte, int x, int y) {
        int links = x;
        for (int z = 0; z < ausrichtung_.size() && z < texte.size(); ++z) {
            // The left-aligned cell takes what the block has beyond the measured widths.
            int spalte = zellBreiten_[z];
            const bool linksbuendig = ausrichtung_[z] & Qt::AlignLeft;
            if (linksbuendig) spalte += blockBreite - blockBreite_;
            const int einzug = linksbuendig ? 0 : spalte - breite(masse, texte[z]);
            maler.drawText(QPoint(links + einzug, y + masse.ascent()), texte[z]);
            links += spalte + zellAbstand;
        }
    };

    const QList<QStringList> seite = zeilenDerSeite();
    const int belegteSpalten = int((seite.size() + zeilenProSpalte_ - 1) / zeilenProSpalte_);
    for (int s = 0; s < std::max(1, belegteSpalten); ++s) {
        const int x = s * (blockBreite + abstand);
        if (kopfzeilen() > 0) {
            maler.setPen(kopfFarbe());
            zeichneZeile(kopf_, x, 0);
            maler.setPen(palette().color(QPalette::WindowText));
        }
        for (int z = 0; z < zeilenProSpalte_; ++z) {
            const qsizetype i = qsizetype(s) * zeilenProSpalte_ + z;
            if (i >= seite.size()) break;
            zeichneZeile(seite[i], x, (z + kopfzeilen()) * zeile);
        }
    }
}
