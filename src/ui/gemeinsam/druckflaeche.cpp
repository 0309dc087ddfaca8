// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/druckflaeche.h"

#include "ui/gemeinsam/qrbild.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr double kRandMm = 12;
constexpr double kMmProZoll = 25.4;

}  // namespace

QPageLayout druckSeitenlayout(const Druckauftrag& auftrag) {
    // A4 with a 12 mm margin on every side. Only the orientation comes from the job.
    return QPageLayout(QPageSize(QPageSize::A4),
                       auftrag.querformat ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(kRandMm, kRandMm, kRandMm, kRandMm), QPageLayout::Millimeter);
}

bool schreibePdf(const Druckauftrag& auftrag, const QString& pfad) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&datei);
        pdf.setTitle(auftrag.titel);
        pdf.setCreator(QStringLiteral("Kabri"));
        pdf.setPageLayout(druckSeitenlayout(auftrag));
        auftrag.zeichne(pdf);
    }
    return datei.error() == QFileDevice::NoError && datei.commit();
}

Druckflaeche::Druckflaeche(QPagedPaintDevice& geraet)
    : geraet_(geraet),
      maler_(&geraet),
      pxProMm_(geraet.logicalDpiY() / kMmProZoll),
      breite_(geraet.width() / pxProMm_),
      hoehe_(geraet.height() / pxProMm_) {}

QFont Druckflaeche::schrift(double punkte, bool fett) {
    QFont f;
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

QRectF Druckflaeche::px(const QRectF& mm) const {
    return QRectF(px(mm.x()), px(mm.y()), px(mm.width()), px(mm.height()));
}

double Druckflaeche::textbreite(const QString& text, const QFont& schrift) const {
    return QFontMetricsF(schrift, &geraet_).horizontalAdvance(text) / pxProMm_;
}

void Druckflaeche::text(const QRectF& box, const QString& text, const QFont& schrift,
                        Qt::Alignment ausrichtung) {
    QFont passend = schrift;
    const double breite = textbreite(text, schrift);
    // Shrinks too-wide text to fit, with 2 % to spare. A 120 mm text at 10 pt in a 100 mm box gets
    // 10 × 100 / 120 × 0.98 ≈ 8.17 pt. The breite > 0 check avoids dividing by zero.
    if (breite > box.width() && breite > 0)
        passend.setPointSizeF(schrift.pointSizeF() * box.width() / breite * 0.98);
    maler_.setFont(passend);
    maler_.setPen(Qt::black);
    maler_.drawText(px(box), int(ausrichtung) | Qt::TextSingleLine, text);
}

void Druckflaeche::linie(QPointF von, QPointF bis, double staerke, Qt::PenStyle stil) {
    maler_.setPen(QPen(Qt::black, px(staerke), stil));
    maler_.drawLine(QPointF(px(von.x()), px(von.y())), QPointF(px(bis.x()), px(bis.y())));
}

void Druckflaeche::rechteck(const QRectF& box, double staerke, const QColor& fuellung) {
    // A thickness of 0 or less draws the fill without an outline.
    maler_.setPen(staerke > 0 ? QPen(Qt::black, px(staerke)) : QPen(Qt::NoPen));
    maler_.setBrush(fuellung);
    maler_.drawRect(px(box));
    // Resets the brush so later drawing is not filled.
    maler_.setBrush(Qt::NoBrush);
}

void Druckflaeche::qrCode(const QRectF& box, const QrCode& code) {
    zeichneQrCode(maler_, px(box), code);
}

double Druckflaeche::kopfhoehe(const Seitenrahmen& rahmen) {
    // The rule 1 mm below the code, 3 mm above what follows.
    return rahmen.qr.istLeer() ? kKopfhoehe : kKopfQrSeite + 4;
}

void Druckflaeche::seitenrahmen(const Seitenrahmen& rahmen, int seite, int seiten) {
    const double kopf = kopfhoehe(rahmen);
    // The texts stand in the middle of the code's height, left of it.
    const double texte = rahmen.qr.istLeer() ? breite_ : breite_ - kKopfQrSeite - 4;
    const double halb = texte / 2;
    text(QRectF(0, 0, halb, kopf - 4), rahmen.kopfLinks, schrift(14, true));
    text(QRectF(halb, 0, halb, kopf - 4), rahmen.kopfRechts, schrift(12),
         Qt::AlignRight | Qt::AlignVCenter);
    qrCode(QRectF(breite_ - kKopfQrSeite, 0, kKopfQrSeite, kKopfQrSeite), rahmen.qr);
    // The rule lies 3 mm above the head's lower edge and runs across the full width.
    linie(QPointF(0, kopf - 3), QPointF(breite_, kopf - 3), 0.4);
    fusszeile(rahmen.fussLinks, seite, seiten);
}

void Druckflaeche::fusszeile(const QString& links, int seite, int seiten) {
    // The left half of the footer band, starting 1 mm below its top. The page count uses the same
    // box moved to the right half.
    const QRectF fuss(0, hoehe_ - kFusshoehe + 1, breite_ / 2, kFusshoehe - 1);
    text(fuss, links, schrift(8));
    text(fuss.translated(breite_ / 2, 0), QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten),
         schrift(8), Qt::AlignRight | Qt::AlignVCenter);
}

void Druckflaeche::neueSeite() {
    geraet_.newPage();
}
