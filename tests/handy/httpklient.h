// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain HTTP client for the loopback tests: sends bytes as given (well formed or not) from a
// chosen loopback address and reads the answer within a bounded time. Blocking, so it works on
// any thread without an event loop.

#include "handy/meldestelle.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <memory>

struct HttpAntwort {
    int status = 0;  // 0: no status line came
    QByteArray kopf;
    QByteArray koerper;
    bool geschlossen = false;  // the server closed the connection

    QByteArray feld(const QByteArray& name) const {
        for (const QByteArray& zeile : kopf.split('\n'))
            if (zeile.toLower().startsWith(name.toLower() + ':'))
                return zeile.mid(name.size() + 1).trimmed();
        return {};
    }
};

namespace httpklient {

// The answer in `daten`, as far as it came: complete once the body has its Content-Length.
inline HttpAntwort zerlegt(const QByteArray& daten, bool* vollstaendig = nullptr) {
    HttpAntwort a;
    const int ende = daten.indexOf("\r\n\r\n");
    if (vollstaendig) *vollstaendig = false;
    if (ende < 0) return a;
    a.kopf = daten.left(ende);
    a.status = a.kopf.startsWith("HTTP/1.") ? a.kopf.mid(9, 3).toInt() : 0;
    a.koerper = daten.mid(ende + 4);
    const QByteArray laenge = a.feld("Content-Length");
    if (!laenge.isEmpty() && a.koerper.size() >= laenge.toInt()) {
        a.koerper.truncate(laenge.toInt());
        if (vollstaendig) *vollstaendig = true;
    }
    return a;
}

// Reads an answer from a connected socket: the head, then Content-Length bytes or up to the end.
inline HttpAntwort lies(QTcpSocket& s, QDeadlineTimer frist) {
    QByteArray daten;
    for (;;) {
        daten += s.readAll();
        bool vollstaendig = false;
        const HttpAntwort a = zerlegt(daten, &vollstaendig);
        if (vollstaendig) return a;
        if (s.state() != QAbstractSocket::ConnectedState || frist.hasExpired()) break;
        if (s.bytesToWrite() > 0) s.waitForBytesWritten(20);
        s.waitForReadyRead(20);
    }
    HttpAntwort a = zerlegt(daten + s.readAll());
    a.geschlossen = s.state() != QAbstractSocket::ConnectedState;
    return a;
}

// Opens a connection from `absender` to 127.0.0.1:port; nullptr when it is not connected.
inline std::unique_ptr<QTcpSocket> verbinde(quint16 port, const QString& absender, int ms) {
    auto s = std::make_unique<QTcpSocket>();
    if (!s->bind(QHostAddress(absender))) return nullptr;
    s->connectToHost(QHostAddress::LocalHost, port);
    if (!s->waitForConnected(ms)) return nullptr;
    return s;
}

inline HttpAntwort sende(quint16 port, const QByteArray& anfrage,
                         const QString& absender = QStringLiteral("127.0.0.1"), int ms = 5000) {
    const QDeadlineTimer frist(ms);
    const auto s = verbinde(port, absender, ms);
    if (!s) return {};
    s->write(anfrage);
    HttpAntwort a = lies(*s, frist);
    // Wait briefly for the server to close the connection when it means to.
    if (!a.geschlossen && a.feld("Connection") == "close") {
        while (s->state() == QAbstractSocket::ConnectedState && !frist.hasExpired())
            s->waitForDisconnected(20);
        a.geschlossen = s->state() != QAbstractSocket::ConnectedState;
    }
    return a;
}

inline QByteArray host(quint16 port) {
    return "127.0.0.1:" + QByteArray::number(port);
}

inline QByteArray get(quint16 port, const QByteArray& pfad, const QByteArray& cookie = {}) {
    QByteArray a = "GET " + pfad + " HTTP/1.1\r\nHost: " + host(port) + "\r\n";
    if (!cookie.isEmpty()) a += "Cookie: " + cookie + "\r\n";
    return a + "Connection: close\r\n\r\n";
}

inline QByteArray post(quint16 port, const QByteArray& pfad, const QByteArray& koerper,
                       const QByteArray& cookie = {}) {
    QByteArray a = "POST " + pfad + " HTTP/1.1\r\nHost: " + host(port) + "\r\n";
    if (!cookie.isEmpty()) a += "Cookie: " + cookie + "\r\n";
    return a + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(koerper.size()) + "\r\nConnection: close\r\n\r\n" + koerper;
}

// "/T/CODE" of a table of the round.
inline QByteArray eintragspfad(const Meldestand& stand, int tisch) {
    for (const Tischstand& t : stand.tische)
        if (t.tisch == tisch) return "/T/" + t.code.toLatin1();
    return {};
}

// The one-time code of a page's forms.
inline QByteArray formularcode(const QByteArray& seite) {
    const auto treffer =
        QRegularExpression(QStringLiteral("name=\"code\" value=\"([A-Z0-9]{10})\""))
            .match(QString::fromUtf8(seite));
    return treffer.captured(1).toLatin1();
}

// "geraet=..." of a Set-Cookie header, to send back.
inline QByteArray cookie(const HttpAntwort& a) {
    return a.feld("Set-Cookie").split(';').first();
}

}  // namespace httpklient
