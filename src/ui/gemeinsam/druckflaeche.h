// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing of the printed documents on a paged device (a printer or a PDF writer): lengths in
// millimetres inside the page margins, one-line texts that shrink to fit their box instead of
// being cut, lines and frames, and the page frame with heading and page number.

#include "core/druckauftrag.h"
#include "publication/qrcode.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QRectF>

class QPagedPaintDevice;

// A4, upright or landscape as the job asks, with margins of 12 mm.
QPageLayout druckSeitenlayout(const Druckauftrag& auftrag);
// Writes the document into a PDF file, replaced atomically; false when it cannot be written.
bool schreibePdf(const Druckauftrag& auftrag, const QString& pfad);

// The texts of the page frame, and the QR code that stands at the top right of the heading.
struct Seitenrahmen {
    QString kopfLinks;   // the tournament's name, bold
    QString kopfRechts;  // the document and its round
    QString fussLinks;   // e.g. the date of the standings
    QrCode qr{};         // empty: a heading of one line
};

class Druckflaeche {
public:
    // Height of the heading and of the foot line of a page frame, in millimetres.
    static constexpr double kKopfhoehe = 14;
    static constexpr double kFusshoehe = 6;
    // Side of the QR code in a heading, quiet zone included.
    static constexpr double kKopfQrSeite = 27;
    // The heading's height: taller when it carries a QR code.
    static double kopfhoehe(const Seitenrahmen& rahmen);

    explicit Druckflaeche(QPagedPaintDevice& geraet);

    // The printable area inside the margins, in millimetres.
    double breite() const { return breite_; }
    double hoehe() const { return hoehe_; }

    static QFont schrift(double punkte, bool fett = false);
    // One line of text in a box (millimetres); a text wider than the box gets a smaller font.
    void text(const QRectF& box, const QString& text, const QFont& schrift,
              Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter);
    // Width of a text in millimetres.
    double textbreite(const QString& text, const QFont& schrift) const;
    void linie(QPointF von, QPointF bis, double staerke = 0.3, Qt::PenStyle stil = Qt::SolidLine);
    void rechteck(const QRectF& box, double staerke = 0.3,
                  const QColor& fuellung = Qt::transparent);
    // A QR code in the largest square centred in the box.
    void qrCode(const QRectF& box, const QrCode& code);
    // Heading (name left, document right, the QR code at the right end, a rule below) and foot line
    // (text left, "Seite x von y" right) of page `seite` of `seiten`.
    void seitenrahmen(const Seitenrahmen& rahmen, int seite, int seiten);
    void fusszeile(const QString& links, int seite, int seiten);
    void neueSeite();

private:
    double px(double mm) const { return mm * pxProMm_; }
    QRectF px(const QRectF& mm) const;

    QPagedPaintDevice& geraet_;
    QPainter maler_;
    double pxProMm_;
    double breite_;
    double hoehe_;
};
