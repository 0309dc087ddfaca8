// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/ftpimhintergrund.h"

#include "core/dialoge.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressDialog>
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

}  // namespace

bool FtpImHintergrund::verbinden(const FtpZugang& zugang) {
    return imHintergrund(eltern_, [&] { return verbindung_.verbinden(zugang); });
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
