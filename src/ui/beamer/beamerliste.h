// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list for the projector: rows of cells in as many columns side by side as the width holds,
// each column under the same header, in pages when they do not fit. The texts come ready-made;
// the list only measures and draws them. Its font sets the size of everything.

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <vector>

class QFontMetrics;

class BeamerListe : public QWidget {
    Q_OBJECT
public:
    // One alignment per cell of a row (Qt::AlignLeft or Qt::AlignRight; the one left-aligned
    // cell takes the width the columns have to spare), the header's texts (none: no header).
    BeamerListe(QList<Qt::Alignment> ausrichtung, QStringList kopf, QWidget* eltern = nullptr);

    // New rows; the page stays as far as it still exists. Rows equal to the shown ones change
    // nothing.
    void setzeZeilen(QList<QStringList> zeilen);
    int zeilenAnzahl() const { return int(zeilen_.size()); }

    // Pages 0..seiten()-1; at least one.
    int seiten() const;
    int seite() const { return seite_; }
    void setzeSeite(int seite);
    // The rows the current page shows, in order (column by column).
    QList<QStringList> zeilenDerSeite() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    // Cell widths, columns and rows per column for the rows, the size and the font.
    void teileAuf();
    int zeilenProSeite() const { return spalten_ * zeilenProSpalte_; }
    // The width of a text in the font, measured once (names and numbers come again and again).
    int breite(const QFontMetrics& masse, const QString& text);
    int kopfzeilen() const { return kopf_.isEmpty() ? 0 : 1; }

    QList<Qt::Alignment> ausrichtung_;
    QStringList kopf_;
    QList<QStringList> zeilen_;
    int seite_ = 0;
    QHash<QString, int> breiten_;
    std::vector<int> zellBreiten_;
    int blockBreite_ = 0;  // one column of the list: its cells and the gaps between them
    int spalten_ = 1;
    int zeilenProSpalte_ = 1;
};
