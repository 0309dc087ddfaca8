// SPDX-License-Identifier: GPL-3.0-or-later
#include "publication/curlftp.h"

#include "publication/ftpadresse.h"

#include <curl/curl.h>
#include <QFile>
#include <QUrl>

namespace {

void initialisiereCurl() {
    static const CURLcode ergebnis = curl_global_init(CURL_GLOBAL_DEFAULT);
    Q_UNUSED(ergebnis);
}

// The debug hook sees every command sent and every reply line received; only the reply is kept,
// so the password of "PASS" goes nowhere.
int debugHaken(CURL*, curl_infotype art, char* daten, size_t laenge, void* zeiger) {
    auto* letzteAntwort = static_cast<QByteArray*>(zeiger);
    if (art == CURLINFO_HEADER_OUT)
        letzteAntwort->clear();
    else if (art == CURLINFO_HEADER_IN)
        *letzteAntwort = QByteArray(daten, static_cast<qsizetype>(laenge)).trimmed();
    return 0;
}

struct Lesestand {
    QByteArray daten;
    qsizetype position = 0;
};

size_t leseHaken(char* ziel, size_t groesse, size_t anzahl, void* zeiger) {
    auto* stand = static_cast<Lesestand*>(zeiger);
    const qsizetype menge =
        qMin(static_cast<qsizetype>(groesse * anzahl), stand->daten.size() - stand->position);
    memcpy(ziel, stand->daten.constData() + stand->position, static_cast<size_t>(menge));
    stand->position += menge;
    return static_cast<size_t>(menge);
}

// "530 Login incorrect." gives 530; 0 for anything that is no final reply line.
int antwortCode(const QByteArray& zeile) {
    if (zeile.size() < 3 || (zeile.size() > 3 && zeile[3] != ' ')) return 0;
    bool ok = false;
    const int code = zeile.left(3).toInt(&ok);
    return ok ? code : 0;
}

QString curlText(CURLcode code, const QByteArray& einzelheit) {
    QString text;
    switch (code) {
        case CURLE_URL_MALFORMAT:
            text = QStringLiteral("Der Servername ist ungültig");
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            text = QStringLiteral("Der Server wurde nicht gefunden");
            break;
        case CURLE_COULDNT_CONNECT:
            text = QStringLiteral("Der Server nimmt keine Verbindung an");
            break;
        case CURLE_OPERATION_TIMEDOUT:
            text = QStringLiteral("Zeitüberschreitung, der Server antwortet nicht");
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
            text = QStringLiteral("Das Zertifikat des Servers ist nicht vertrauenswürdig");
            break;
        case CURLE_SSL_CONNECT_ERROR:
            text = QStringLiteral("Die verschlüsselte Verbindung ist fehlgeschlagen");
            break;
        case CURLE_LOGIN_DENIED:
            text = QStringLiteral("Die Anmeldung wurde abgelehnt");
            break;
        default:
            text = QString::fromUtf8(curl_easy_strerror(code));
    }
    if (!einzelheit.isEmpty()) text += QStringLiteral(" (") + QString::fromUtf8(einzelheit) + ')';
    return text;
}

// A folder as URL path for a single CWD: a leading "/" (the server's root) must be encoded, or
// libcurl would take it as the separator after the host.
QByteArray urlPfad(const QString& ordner) {
    QByteArray pfad = QUrl::toPercentEncoding(ordner, "/");
    if (pfad.startsWith('/')) pfad.replace(0, 1, "%2F");
    while (pfad.endsWith('/')) pfad.chop(1);
    return pfad;
}

}  // namespace

CurlFtpVerbindung::CurlFtpVerbindung(FtpZeitlimits limits, QString zertifikate)
    : limits_(limits), zertifikate_(std::move(zertifikate)), fehlerPuffer_(CURL_ERROR_SIZE, '\0') {
    initialisiereCurl();
}

CurlFtpVerbindung::~CurlFtpVerbindung() {
    beenden();
}

bool CurlFtpVerbindung::verbinden(const FtpZugang& zugang) {
    beenden();
    const auto adresse = leseFtpAdresse(zugang.server);
    if (!adresse) {
        statusCode_ = CURLE_URL_MALFORMAT;
        statusText_ = curlText(CURLE_URL_MALFORMAT, "\"" + zugang.server.toUtf8() + '"');
        return false;
    }
    QUrl server;
    server.setScheme(QStringLiteral("ftp"));
    server.setHost(adresse->host);
    server.setPort(adresse->port);
    basis_ = server.toEncoded();
    ordner_.clear();
    abgebrochen_ = 0;

    CURL* curl = curl_easy_init();
    if (!curl) {
        statusCode_ = CURLE_FAILED_INIT;
        statusText_ = curlText(CURLE_FAILED_INIT, QByteArray());
        return false;
    }
    curl_ = curl;
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, fehlerPuffer_.data());
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);  // to the debug hook only
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, debugHaken);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &letzteAntwort_);
    curl_easy_setopt(curl, CURLOPT_USERNAME, zugang.user.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, zugang.passwort.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!zertifikate_.isEmpty() && QFile::exists(zertifikate_))
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(zertifikate_).constData());
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits_.verbindenSekunden));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     static_cast<long>(limits_.stillstandSekunden));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.stillstandSekunden));

    // Logging in is all a transfer without body does at the login folder.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (fuehreAus(basis_ + '/') == 1) return true;
    beenden();
    return false;
}

int CurlFtpVerbindung::wechsleVerzeichnis(const QString& ordner) {
    const QByteArray pfad = urlPfad(ordner);
    if (pfad.isEmpty()) {
        ordner_.clear();  // no folder given: the login folder
        return 1;
    }
    curl_easy_setopt(curl_, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    const int ergebnis = fuehreAus(basis_ + '/' + pfad + '/');
    if (ergebnis == 1) ordner_ = pfad;
    return ergebnis;
}

int CurlFtpVerbindung::ladeHoch(const QString& serverDatei, const QString& lokalerPfad) {
    QFile datei(lokalerPfad);
    if (!datei.open(QIODevice::ReadOnly)) return CURLE_READ_ERROR;
    Lesestand stand{datei.readAll()};
    datei.close();

    curl_easy_setopt(curl_, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl_, CURLOPT_READFUNCTION, leseHaken);
    curl_easy_setopt(curl_, CURLOPT_READDATA, &stand);
    curl_easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(stand.daten.size()));
    const QByteArray ordner = ordner_.isEmpty() ? QByteArray() : ordner_ + '/';
    const int ergebnis =
        fuehreAus(basis_ + '/' + ordner + QUrl::toPercentEncoding(serverDatei, "/"));
    curl_easy_setopt(curl_, CURLOPT_READDATA, nullptr);
    return ergebnis;
}

void CurlFtpVerbindung::beenden() {
    if (!curl_) return;
    curl_easy_cleanup(static_cast<CURL*>(curl_));  // sends QUIT on a live connection
    curl_ = nullptr;
}

int CurlFtpVerbindung::fuehreAus(const QByteArray& url) {
    if (abgebrochen_) return abgebrochen_;
    CURL* curl = static_cast<CURL*>(curl_);
    fehlerPuffer_.fill('\0');
    letzteAntwort_.clear();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    const CURLcode ergebnis = curl_easy_perform(curl);
    if (ergebnis == CURLE_OK) return 1;
    const int antwort = antwortCode(letzteAntwort_);
    if (antwort >= 400) {
        statusCode_ = antwort;
        statusText_ = QString::fromUtf8(letzteAntwort_.mid(4));
    } else {
        statusCode_ = ergebnis;
        statusText_ = curlText(ergebnis, QByteArray(fehlerPuffer_.constData()));
        abgebrochen_ = ergebnis;
    }
    return statusCode_;
}
