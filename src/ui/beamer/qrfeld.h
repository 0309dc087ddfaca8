// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A square that shows a QR code at the size the layout gives it.

#include "publication/qrcode.h"

#include <QWidget>

class QrFeld : public QWidget {
public:
    explicit QrFeld(QWidget* eltern = nullptr) : QWidget(eltern) {}

    void setzeCode(QrCode code);
    const QrCode& code() const { return code_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QrCode code_;
};
