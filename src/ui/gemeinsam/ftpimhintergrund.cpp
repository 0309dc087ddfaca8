// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/ftpimhintergrund.h"

#include "core/dialoge.h"
#include "publication/curlftp.h"
#include "publication/ftpupload.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QProgressDialog>
#include <QStatusBar>
#include <QThread>
#include <memory>

namespace {

// A busy indicator without a way out: the step ends by itself, at the latest at its time limit.
class Warteanzeige : public QProgressDialog {
public:
    explicit Warteanzeige(QWidget* eltern)
        : QProgressDialog(QStringLiteral("FTP-Übertragung läuft, bitte warten …"), QString(), 0, 0,
                          eltern) {
        setObjectName(QStringLiteral("FtpWarteanzeige"));
        setWindowTitle(anwendungsTitel());
        setWindowModality(Qt::ApplicationModal);
        setMinimumDuration(0);
        show();
    }

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* ereignis) override { ereignis->ignore(); }
};

// Runs one step in a thread of its own and spins the event loop until it is done.
template <class Schritt>
auto imHintergrund(QWidget* eltern, Schritt schritt) {
    Warteanzeige anzeige(eltern);
    decltype(schritt()) ergebnis{};
    QEventLoop schleife;
    std::unique_ptr<QThread> faden(QThread::create([&] { ergebnis = schritt(); }));
    QObject::connect(faden.get(), &QThread::finished, &schleife, &QEventLoop::quit);
    faden->start();
    schleife.exec();
    faden->wait();
    return ergebnis;
}

// The status bar of the main window that `fenster` is or belongs to (the options dialog and the
// series window are its children); null when there is none.
QStatusBar* statusleiste(QWidget* fenster) {
    for (QWidget* w = fenster; w; w = w->parentWidget())
        if (auto* haupt = qobject_cast<QMainWindow*>(w)) return haupt->statusBar();
    return nullptr;
}

// The status bar's message after a login without encryption, shown for a minute.
QString unverschluesseltHinweis() {
    return QStringLiteral(
        "Achtung: Der Server bietet keine Verschlüsselung an, das Passwort "
        "wurde unverschlüsselt übertragen.");
}
constexpr int HINWEIS_MS = 60'000;

}  // namespace

bool FtpImHintergrund::verbinden(const FtpZugang& zugang) {
    const bool verbunden = imHintergrund(eltern_, [&] { return verbindung_.verbinden(zugang); });
    zeigeVerschluesselung();
    return verbunden;
}

void FtpImHintergrund::zeigeVerschluesselung() const {
    QStatusBar* leiste = statusleiste(eltern_);
    if (!leiste) return;
    if (verbindung_.passwortUnverschluesselt())
        leiste->showMessage(unverschluesseltHinweis(), HINWEIS_MS);
    else if (leiste->currentMessage() == unverschluesseltHinweis())
        leiste->clearMessage();
}

int FtpImHintergrund::wechsleVerzeichnis(const QString& ordner) {
    return imHintergrund(eltern_, [&] { return verbindung_.wechsleVerzeichnis(ordner); });
}

int FtpImHintergrund::ladeHoch(const QString& serverDatei, const QString& lokalerPfad) {
    return imHintergrund(eltern_, [&] { return verbindung_.ladeHoch(serverDatei, lokalerPfad); });
}

void FtpImHintergrund::beenden() {
    imHintergrund(eltern_, [&] {
        verbindung_.beenden();
        return true;
    });
}

void ftpUploadImHintergrund(bool upload, const Optionen& optionen, const Programmordner& ordner,
                            Dialoge& dialoge, QWidget* eltern) {
    CurlFtpVerbindung curl(FtpZeitlimits{}, ordner.datei(kFtpZertifikatDatei));
    FtpImHintergrund verbindung(curl, eltern);
    ::ftpUpload(upload, optionen, ordner, verbindung, dialoge);
}
