// SPDX-License-Identifier: GPL-3.0-or-later
#include "publication/curlftp.h"

#include "publication/ftpadresse.h"
#include "publication/ftpfehlertexte.h"

#include <curl/curl.h>
#include <QFile>
#include <QUrl>

namespace {

// Appended to the page's name on the server while it is on its way.
const QByteArray VORLAEUFIG = ".neu";

void initialisiereCurl() {
    static const CURLcode ergebnis = curl_global_init(CURL_GLOBAL_DEFAULT);
    Q_UNUSED(ergebnis);
}

// "530 Login incorrect." gives 530; 0 for anything that is no final reply line.
int antwortCode(const QByteArray& zeile) {
    if (zeile.size() < 3 || (zeile.size() > 3 && zeile[3] != ' ')) return 0;
    bool ok = false;
    const int code = zeile.left(3).toInt(&ok);
    return ok ? code : 0;
}

// The debug hook sees every command sent and every reply line received; of a command only its
// word is kept. It also notes whether the server took up TLS ("234" to "AUTH") before the
// password went out.
int debugHaken(CURL*, curl_infotype art, char* daten, size_t laenge, void* zeiger) {
    auto* wechsel = static_cast<FtpWortwechsel*>(zeiger);
    const QByteArray zeile = QByteArray(daten, static_cast<qsizetype>(laenge)).trimmed();
    if (art == CURLINFO_HEADER_OUT) {
        const qsizetype blank = zeile.indexOf(' ');
        wechsel->befehl = blank < 0 ? zeile : zeile.left(blank);
        wechsel->antwort.clear();
        if (wechsel->befehl == "AUTH") wechsel->verschluesselt = false;
        if (wechsel->befehl == "PASS") wechsel->passwortUnverschluesselt = !wechsel->verschluesselt;
    } else if (art == CURLINFO_HEADER_IN) {
        wechsel->antwort = zeile;
        if (wechsel->befehl == "AUTH" && antwortCode(zeile) == 234) wechsel->verschluesselt = true;
    }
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

// A failure for the director: the German text of the code with the server as typed where it is
// the server that cannot be found or reached; libcurl's own words and details for a rare code.
QString curlText(CURLcode code, const QString& server, const QByteArray& einzelheit) {
    const std::optional<QString> deutsch = curlFehlertext(code);
    if (!deutsch) {
        const QString text = QString::fromUtf8(curl_easy_strerror(code));
        return einzelheit.isEmpty() ? text : text + " (" + QString::fromUtf8(einzelheit) + ')';
    }
    if (code == CURLE_URL_MALFORMAT || code == CURLE_COULDNT_RESOLVE_HOST ||
        code == CURLE_COULDNT_CONNECT)
        return *deutsch + " (\"" + server + "\")";
    return *deutsch;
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
    server_ = zugang.server;
    wortwechsel_ = {};
    const auto adresse = leseFtpAdresse(zugang.server);
    if (!adresse) {
        statusCode_ = CURLE_URL_MALFORMAT;
        statusText_ = curlText(CURLE_URL_MALFORMAT, server_, QByteArray());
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
        statusText_ = curlText(CURLE_FAILED_INIT, server_, QByteArray());
        return false;
    }
    curl_ = curl;
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, fehlerPuffer_.data());
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);  // to the debug hook only
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, debugHaken);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &wortwechsel_);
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
    const QByteArray daten = datei.readAll();
    datei.close();
    // The file names go into raw commands, which a line break would end.
    if (serverDatei.contains(QLatin1Char('\r')) || serverDatei.contains(QLatin1Char('\n')))
        return CURLE_URL_MALFORMAT;
    const qsizetype schnitt = serverDatei.lastIndexOf(QLatin1Char('/')) + 1;
    const QByteArray ordner = (ordner_.isEmpty() ? QByteArray() : ordner_ + '/') +
                              QUrl::toPercentEncoding(serverDatei.left(schnitt), "/");
    const QByteArray name = serverDatei.mid(schnitt).toUtf8();
    const QByteArray neu = name + VORLAEUFIG;

    auto sende = [&](const QByteArray& ziel, const QList<QByteArray>& danach) {
        Lesestand stand{daten};
        curl_easy_setopt(curl_, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl_, CURLOPT_READFUNCTION, leseHaken);
        curl_easy_setopt(curl_, CURLOPT_READDATA, &stand);
        curl_easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(daten.size()));
        const int ergebnis = fuehreAus(
            basis_ + '/' + ordner + QUrl::toPercentEncoding(QString::fromUtf8(ziel)), danach);
        curl_easy_setopt(curl_, CURLOPT_READDATA, nullptr);
        return ergebnis;
    };

    // The page goes up under a name of its own beside the live one and is renamed over it once
    // it arrived whole, so a broken transfer leaves the live page as it was.
    int ergebnis = sende(neu, {"RNFR " + neu, "RNTO " + name});
    // Only a lasting refusal (5xx) of the rename leads to another way.
    if (ergebnis < 500 || ergebnis > 599) return ergebnis;
    if (wortwechsel_.befehl == "RNTO") {
        // Some servers do not rename onto an existing file: the live page is deleted first.
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
        ergebnis =
            fuehreAus(basis_ + '/' + ordner, {"DELE " + name, "RNFR " + neu, "RNTO " + name});
    } else if (wortwechsel_.befehl == "RNFR") {
        // A server that renames nothing gets the page straight under its name; the copy beside
        // it goes if it may ("*": a refusal does not count).
        ergebnis = sende(name, {"*DELE " + neu});
    }
    return ergebnis;
}

void CurlFtpVerbindung::beenden() {
    if (!curl_) return;
    curl_easy_cleanup(static_cast<CURL*>(curl_));  // sends QUIT on a live connection
    curl_ = nullptr;
}

int CurlFtpVerbindung::fuehreAus(const QByteArray& url, const QList<QByteArray>& danach) {
    if (abgebrochen_) return abgebrochen_;
    CURL* curl = static_cast<CURL*>(curl_);
    fehlerPuffer_.fill('\0');
    wortwechsel_.befehl.clear();
    wortwechsel_.antwort.clear();
    curl_slist* befehle = nullptr;
    for (const QByteArray& befehl : danach)
        befehle = curl_slist_append(befehle, befehl.constData());
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, befehle);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    const CURLcode ergebnis = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(befehle);
    if (ergebnis == CURLE_OK) return 1;
    const int antwort = antwortCode(wortwechsel_.antwort);
    if (antwort >= 400) {
        statusCode_ = antwort;
        statusText_ =
            ftpAntworttext(antwort).value_or(QString::fromUtf8(wortwechsel_.antwort.mid(4)));
    } else {
        statusCode_ = ergebnis;
        statusText_ = curlText(ergebnis, server_, QByteArray(fehlerPuffer_.constData()));
        abgebrochen_ = ergebnis;
    }
    return statusCode_;
}
