// SPDX-License-Identifier: GPL-3.0-or-later
#include "publication/qrcode.h"

#include "core/ergebnisadresse.h"

#include <qrencode.h>

#include <memory>

// Encodes the text as UTF-8 bytes with libqrencode at level M and copies each module's dark bit
// into a QrCode; an empty text or a failed encoding returns the empty code.
QrCode qrCode(const QString& text) {
    QrCode code;
    if (text.isEmpty()) return code;
    const QByteArray bytes = text.toUtf8();
    // The unique_ptr with QRcode_free frees the library's result on every return path.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> kodiert(
        QRcode_encodeData(int(bytes.size()),
                          reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!kodiert) return code;
    code.breite = kodiert->width;
    code.dunkel.resize(std::size_t(code.breite) * code.breite);
    // Bit 0 of each byte is the module's colour; the other bits describe its role.
    for (std::size_t i = 0; i < code.dunkel.size(); ++i) code.dunkel[i] = kodiert->data[i] & 1;
    return code;
}

// Any address istErgebnisAdresse rejects gives the empty code without encoding anything.
QrCode ergebnisQrCode(const QString& adresse) {
    return istErgebnisAdresse(adresse) ? qrCode(adresse) : QrCode();
}
