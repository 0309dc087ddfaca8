// SPDX-License-Identifier: GPL-3.0-or-later
#include "publication/ftpfehlertexte.h"

#include <curl/curl.h>

// Maps numeric failure codes to German texts for the director with two plain switches, one over
// libcurl result codes and one over FTP reply codes. Each returns nothing for a code it does not
// list, so callers can fall back to the library's or the server's own words. Codes that mean the
// same to the director share one text.
std::optional<QString> curlFehlertext(int code) {
    // The int is cast to CURLcode so the cases can use the library's named constants; a value
    // outside the enumeration reaches the default.
    switch (static_cast<CURLcode>(code)) {
        case CURLE_FAILED_INIT:
            return QStringLiteral("Die Verbindung konnte nicht vorbereitet werden");
        case CURLE_URL_MALFORMAT:
            return QStringLiteral("Der Servername ist ungültig");
        case CURLE_COULDNT_RESOLVE_PROXY:
            return QStringLiteral("Der Proxy-Server wurde nicht gefunden");
        case CURLE_COULDNT_RESOLVE_HOST:
            return QStringLiteral("Der Server wurde nicht gefunden");
        case CURLE_COULDNT_CONNECT:
            return QStringLiteral("Der Server nimmt keine Verbindung an");
        case CURLE_WEIRD_SERVER_REPLY:
            return QStringLiteral("Der Server antwortet nicht wie ein FTP-Server");
        case CURLE_REMOTE_ACCESS_DENIED:
            return QStringLiteral("Der Server verweigert den Zugriff");
        // All three passive-mode set-up failures read as a data connection that could not be
        // opened, the same text as reply 425 below.
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_WEIRD_227_FORMAT:
        case CURLE_FTP_CANT_GET_HOST:
            return QStringLiteral("Die Datenverbindung zum Server konnte nicht geöffnet werden");
        case CURLE_FTP_COULDNT_SET_TYPE:
            return QStringLiteral("Der Server lehnt die Übertragung als Binärdatei ab");
        case CURLE_PARTIAL_FILE:
            return QStringLiteral("Die Übertragung ist unvollständig geblieben");
        case CURLE_UPLOAD_FAILED:
            return QStringLiteral("Der Server hat das Hochladen abgelehnt");
        // libcurl reports this when it cannot read the data it is to send, so the text speaks of
        // the file rather than of the server.
        case CURLE_READ_ERROR:
            return QStringLiteral("Die Datei konnte nicht gelesen werden");
        case CURLE_OPERATION_TIMEDOUT:
            return QStringLiteral("Zeitüberschreitung, der Server antwortet nicht");
        case CURLE_GOT_NOTHING:
            return QStringLiteral("Der Server hat die Verbindung ohne Antwort beendet");
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return QStringLiteral("Die Verbindung zum Server ist abgebrochen");
        case CURLE_SSL_CONNECT_ERROR:
            return QStringLiteral("Die verschlüsselte Verbindung ist fehlgeschlagen");
        case CURLE_SSL_CIPHER:
            return QStringLiteral("Der Server bietet kein passendes Verschlüsselungsverfahren an");
        // Three certificate check failures share one text, because the director only needs to know
        // that the certificate is not accepted.
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return QStringLiteral("Das Zertifikat des Servers ist nicht vertrauenswürdig");
        case CURLE_SSL_CACERT_BADFILE:
            return QStringLiteral("Die Datei der vertrauenswürdigen Zertifikate ist nicht lesbar");
        case CURLE_USE_SSL_FAILED:
            return QStringLiteral("Der Server bietet keine Verschlüsselung an");
        case CURLE_LOGIN_DENIED:
            return QStringLiteral("Die Anmeldung wurde abgelehnt");
        // Nothing for every other code, CURLE_OK included.
        default:
            return std::nullopt;
    }
}

// Only refusals are listed; a positive reply such as 226 reaches the default and gives nothing.
std::optional<QString> ftpAntworttext(int code) {
    switch (code) {
        case 421:
            return QStringLiteral("Der Server ist nicht verfügbar oder hat die Verbindung beendet");
        case 425:
            return QStringLiteral("Die Datenverbindung zum Server konnte nicht geöffnet werden");
        case 426:
            return QStringLiteral("Der Server hat die Übertragung abgebrochen");
        case 450:
            return QStringLiteral(
                "Die Datei oder der Ordner ist auf dem Server gerade nicht "
                "verfügbar");
        case 451:
            return QStringLiteral(
                "Der Server hat den Befehl wegen eines eigenen Fehlers "
                "abgebrochen");
        // 452 is the transient (4xx) and 552 the permanent (5xx) report of missing storage, so
        // they share a text.
        case 452:
        case 552:
            return QStringLiteral("Auf dem Server ist nicht genug Speicherplatz frei");
        // Syntax errors and unimplemented commands or parameters all read as a command the server
        // does not understand; 503 is not among them and gets nothing.
        case 500:
        case 501:
        case 502:
        case 504:
            return QStringLiteral("Der Server versteht einen Befehl nicht");
        case 530:
            return QStringLiteral(
                "Die Anmeldung wurde abgelehnt, Benutzer oder Passwort ist "
                "falsch");
        // 550 covers both a missing file or folder and refused access, so the text names both.
        case 550:
            return QStringLiteral(
                "Datei oder Ordner auf dem Server nicht gefunden oder kein "
                "Zugriff");
        case 553:
            return QStringLiteral("Der Dateiname ist auf dem Server nicht erlaubt");
        default:
            return std::nullopt;
    }
}
