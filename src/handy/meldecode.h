// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The secrets of the phone entry, all drawn from the system's secure random source: the code of
// a table (printed on its slip, part of its entry address), the one-time code of a page's form
// and the id of a device (kept in a cookie).

#include <QString>
#include <QStringView>

// 10 characters of A-Z and 0-9: 36^10, about 51 bits; upper case keeps the QR code small. Tables
// and forms take codes of the same form.
constexpr int CODE_LAENGE = 10;
QString neuerCode();
// 20 hexadecimal digits (80 bits).
QString neueGeraetekennung();

bool istCodeForm(QStringView text);
bool istGeraetekennungForm(QStringView text);

// "http://ADRESSE:PORT/" and the entry address of a table, "http://ADRESSE:PORT/T/CODE".
QString grundadresse(const QString& adresse, quint16 port);
QString eintragsadresse(const QString& adresse, quint16 port, const QString& code);
