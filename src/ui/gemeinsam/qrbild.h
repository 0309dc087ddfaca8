// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a QR code into a square on screen or paper: black modules on white, with the quiet zone of
// four modules that readers need around it.

#include "publication/qrcode.h"

#include <QRectF>

class QPainter;

// Fills the largest square centred in `feld` (white, quiet zone included); nothing for an empty
// code.
void zeichneQrCode(QPainter& maler, const QRectF& feld, const QrCode& code);
