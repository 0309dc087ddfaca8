// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The projector view `frmBeamer`: a window of its own for a projector or a second screen, in
// type large enough for the back of the room. It shows the tournament's name, the round the main
// window shows, the seating by name and the current standings (in turns or one of them), the
// round clock and the QR code of the results page's address. Lists that do not fit turn their
// pages by themselves. Whatever the name or the clock says, the view fits its screen: the title
// shrinks and is cut, the clock and the QR code never are.
//
// It reads the records it is given whenever it is told to update, and only while it is shown;
// showing it brings it up to date.

#include "core/optionen.h"
#include "core/turnier.h"

#include <QTimer>
#include <QWidget>

class BeamerListe;
class QLabel;
class QScreen;
class QStackedWidget;
class QrFeld;
class Rundenuhr;
class SchrumpfendeBeschriftung;

class BeamerAnsicht : public QWidget {
    Q_OBJECT
public:
    // What the view shows: seating and standings in turns, or one of them. The standings stand
    // alone while no round is shown and after the final standings.
    enum class Anzeige { Wechseln, NurSitzplan, NurRangliste };
    enum class Teil { Sitzplan, Rangliste };
    // Seconds a page stays; the seconds each part stays at least when they take turns.
    static constexpr int SEITE_SEKUNDEN = 8;
    static constexpr int STANDARD_WECHSEL_SEKUNDEN = 30;

    // The standings are those of `turnier` ranked afresh (aktuellerStand), as the printed
    // standings have them.
    BeamerAnsicht(const Turnier& turnier, const Optionen& optionen, const Rundenuhr& uhr,
                  QWidget* eltern = nullptr);

    // Shown full screen, on a screen other than `hauptschirm` (the main window's) when there is
    // one.
    void zeige(QScreen* hauptschirm);
    // Reads the records again, the options included (nothing while hidden).
    void aktualisiere();
    // The same once the event loop runs: the changes of one action (a result line changes
    // every player of its table, one after the other) become one update.
    void aktualisiereBald();
    // Draws the round clock as it stands now.
    void zeigeUhr();
    // The line above the foot that tells which tables have still to report ("Offen: T3, T17");
    // none when empty.
    void setzeMeldezeile(const QString& zeile);
    // Every second while shown: the clock.
    void sekundenTakt();
    // The next page of the part shown, or after its last page the other part (when they take
    // turns and the part has stayed long enough) or its first page; every SEITE_SEKUNDEN.
    void naechsteSeite();

    // Background of the clock in its last minutes and once expired.
    static QColor warnfarbe() { return QColor(200, 30, 30); }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void erzeugeSteuerelemente();
    void erzeugeKontextmenue();
    void setzeAnzeige(Anzeige anzeige);
    void setzeWechselSekunden(int sekunden);
    void zeigeTeil(Teil teil);
    // Whether the seating has anything to show now.
    bool mitSitzplan() const;
    BeamerListe* gezeigteListe() const;
    void zeigeSeitenzahl();
    void zeigeOptionen();
    void zeigeQrCode();
    // The clock's type: a ninth of the height, smaller where its text would take more than half
    // the width.
    void passeUhrAn();
    void schalteVollbild();
    void verlasseVollbild();

    const Turnier& turnier_;
    const Optionen& optionen_;
    const Rundenuhr& uhr_;

    Anzeige anzeige_ = Anzeige::Wechseln;
    Teil teil_ = Teil::Sitzplan;
    int wechselSekunden_ = STANDARD_WECHSEL_SEKUNDEN;
    int sekundenImTeil_ = 0;
    // The round whose seating the last update had; 0 for none.
    int sitzplanRunde_ = 0;
    QString qrAdresse_;

    SchrumpfendeBeschriftung* lblTitel_ = nullptr;
    QLabel* lblRunde_ = nullptr;
    QLabel* lblUhr_ = nullptr;
    QLabel* lblTeil_ = nullptr;
    QLabel* lblSeite_ = nullptr;
    QLabel* lblAdresse_ = nullptr;
    QLabel* lblOffen_ = nullptr;
    QStackedWidget* inhalt_ = nullptr;
    BeamerListe* sitzplan_ = nullptr;
    BeamerListe* rangliste_ = nullptr;
    QrFeld* qrCode_ = nullptr;
    QTimer aktualisierung_;
    QTimer seitenTakt_;
    QTimer uhrTakt_;
};
