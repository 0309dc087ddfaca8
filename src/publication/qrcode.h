// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The QR code of the results page's address, encoded by libqrencode (error correction level M,
// the smallest version that holds the text as UTF-8 bytes).

#include <QString>
#include <vector>

struct QrCode {
    int breite = 0;            // modules per side; 0 when nothing could be encoded
    std::vector<bool> dunkel;  // row by row, breite * breite modules
    bool istLeer() const { return breite == 0; }
    bool istDunkel(int x, int y) const { return dunkel[std::size_t(y) * breite + x]; }
};

// Empty for an empty text or one too long for a QR code.
QrCode qrCode(const QString& text);

// The QR code of the results page's address; empty unless it is an http or https address
// (istErgebnisAdresse), so that the lists and the projector view encode only such an address.
QrCode ergebnisQrCode(const QString& adresse);
