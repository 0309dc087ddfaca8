// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/beamer/beameransicht.h"

#include "core/dialoge.h"
#include "core/ergebnisadresse.h"
#include "core/rundenuhr.h"
#include "core/zahlen.h"
#include "planning/sitzplannachnamen.h"
#include "results/rangliste.h"
#include "ui/beamer/beamerliste.h"
#include "ui/beamer/qrfeld.h"
#include "ui/beamer/schrumpfendebeschriftung.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Type sizes as parts of the window's height: a list line is a 30th, about 36 pixels on a
// 1080-line projector.
constexpr int LISTE_TEILER = 30;
// Title and round, a 16th of the height: 67 pixels on a 1080-line screen.
constexpr int TITEL_TEILER = 16;
// The clock's largest type, a 9th: 120 pixels at 1080 lines.
constexpr int UHR_TEILER = 9;
// The address under the QR code, a 48th: 22 pixels at 1080 lines.
constexpr int ADRESSE_TEILER = 48;
constexpr int QR_TEILER = 5;  // side of the QR code
// The clock takes at most half the width ("Zeit abgelaufen" on a 4:3 screen is set smaller);
// the title gives way to it and to the round.
constexpr int UHR_BREITENTEILER = 2;
// Lines of the address under the QR code; a longer address is cut, the code never.
constexpr int ADRESSE_ZEILEN = 6;

// The size of a window that leaves full screen.
constexpr QSize FENSTER_GROESSE(1280, 720);

// The choices in the context menu. Each becomes a checkable action named M_BeamerWechsel followed
// by its seconds.
const int WECHSEL_SEKUNDEN[] = {15, 30, 60, 120};

// One row per seat of the round the main window shows: the name, then "table / seat". The table
// text comes from sitzplanNachNamen, counted from the first table number.
QList<QStringList> sitzplanZeilen(const Turnier& t, const Optionen& optionen) {
    QList<QStringList> zeilen;
    const QList<Sitzplatz> plaetze =
        sitzplanNachNamen(t, t.angezeigteRunde, ersteTischnummer(optionen.html.tischnummeroffset));
    zeilen.reserve(plaetze.size());
    for (const Sitzplatz& platz : plaetze)
        zeilen.append(
            {platz.name, platz.tisch + QStringLiteral(" / ") + QString::number(platz.sitz)});
    return zeilen;
}

// The standings as they stand now, ranked as the printed standings and the CSV rank them (the
// player grid keeps its order until "Tabelle neu berechnen"); the points once a round is drawn.
QList<QStringList> ranglistenZeilen(const Turnier& t) {
    // The standings are taken from a copy ranked afresh, so the grid's own order is not used.
    const Turnier stand = aktuellerStand(t);
    // Before the first drawn round both point columns stay empty.
    const bool mitPunkten = t.gespielteRunden > 0;
    // The clamp keeps the loop inside the player array even for a negative or too large count.
    const int anzahl = std::clamp(int(stand.spielerAnzahl), 0, MAX_SPIELER);
    QList<QStringList> zeilen;
    zeilen.reserve(anzahl);
    for (int s = 1; s <= anzahl; ++s) {
        const SpielerDaten& sp = stand.spieler[s];
        zeilen.append({QString::number(sp.platz), sp.name,
                       mitPunkten ? formatModuspunkte(sp.moduspunkte[0]) : QString(),
                       mitPunkten ? QString::number(sp.spielpunkte[0]) : QString()});
    }
    return zeilen;
}

// An address may break after "/", ".", "?", "&" and "=" (a zero-width space), so that it
// fits under the QR code in a few lines.
QString umbrechbar(QString adresse) {
    static const QRegularExpression trenner(QStringLiteral("([/.?&=])"));
    // "\1" puts the matched separator back, followed by a zero-width space. So "a.b/c" becomes
    // "a.", a break chance, "b/", a break chance, "c".
    return adresse.replace(trenner, QStringLiteral("\\1") + QChar(0x200B));
}

void setzePixelgroesse(QWidget* element, int pixel, bool fett = false) {
    QFont schrift = element->font();
    // At least 8 pixels, so a window under 240 pixels high (30 × 8) still gets a usable size.
    schrift.setPixelSize(std::max(8, pixel));
    schrift.setBold(fett);
    element->setFont(schrift);
}

QLabel* beschriftung(const char* name, QWidget* eltern) {
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

}  // namespace

// The view keeps references to the tournament, the options and the clock, so these must outlive
// it. aktualisierung_ is a single shot with a zero interval that merges updates. seitenTakt_ ticks
// every SEITE_SEKUNDEN and uhrTakt_ every second, both only while the view is shown.
BeamerAnsicht::BeamerAnsicht(const Turnier& turnier, const Optionen& optionen, const Rundenuhr& uhr,
                             QWidget* eltern)
    : QWidget(eltern, Qt::Window), turnier_(turnier), optionen_(optionen), uhr_(uhr) {
    setObjectName(QStringLiteral("frmBeamer"));
    setWindowTitle(QStringLiteral("Kabri – Beamer-Ansicht"));
    // White ground and black text whatever the desktop's palette. autoFillBackground is needed for
    // the window colour to be painted at all.
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    farben.setColor(QPalette::WindowText, Qt::black);
    setPalette(farben);
    resize(FENSTER_GROESSE);
    erzeugeSteuerelemente();
    erzeugeKontextmenue();
    aktualisierung_.setSingleShot(true);
    aktualisierung_.setInterval(0);
    connect(&aktualisierung_, &QTimer::timeout, this, &BeamerAnsicht::aktualisiere);
    seitenTakt_.setInterval(SEITE_SEKUNDEN * 1000);
    connect(&seitenTakt_, &QTimer::timeout, this, &BeamerAnsicht::naechsteSeite);
    uhrTakt_.setInterval(1000);
    connect(&uhrTakt_, &QTimer::timeout, this, &BeamerAnsicht::sekundenTakt);
}

void BeamerAnsicht::erzeugeSteuerelemente() {
    lblTitel_ = new SchrumpfendeBeschriftung(this);
    lblTitel_->setObjectName(QStringLiteral("lblBeamerTitel"));
    QFont fett = lblTitel_->font();
    fett.setBold(true);
    lblTitel_->setFont(fett);
    lblRunde_ = beschriftung("lblBeamerRunde", this);
    lblUhr_ = beschriftung("lblBeamerUhr", this);
    lblUhr_->setAlignment(Qt::AlignCenter);
    // The clock stays hidden until zeigeUhr finds it running.
    lblUhr_->hide();
    lblTeil_ = beschriftung("lblBeamerTeil", this);
    lblSeite_ = beschriftung("lblBeamerSeite", this);
    lblAdresse_ = beschriftung("lblBeamerAdresse", this);
    lblAdresse_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAdresse_->setWordWrap(true);
    lblOffen_ = beschriftung("lblBeamerOffen", this);
    lblOffen_->setWordWrap(true);
    // The report line stays hidden until setzeMeldezeile gets a non-empty line.
    lblOffen_->hide();

    // The seating's legend stands below it (lblBeamerTeil): a header over every column would
    // take a column's width on a 1920-pixel screen.
    sitzplan_ = new BeamerListe({Qt::AlignLeft, Qt::AlignRight}, {});
    sitzplan_->setObjectName(QStringLiteral("beamerSitzplan"));
    rangliste_ = new BeamerListe({Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight},
                                 {QStringLiteral("Platz"), QStringLiteral("Name"),
                                  QStringLiteral("Moduspkt."), QStringLiteral("Spielpkt.")});
    rangliste_->setObjectName(QStringLiteral("beamerRangliste"));
    // The stack holds both lists; zeigeTeil chooses which of them is seen.
    inhalt_ = new QStackedWidget(this);
    inhalt_->addWidget(sitzplan_);
    inhalt_->addWidget(rangliste_);
    qrCode_ = new QrFeld(this);
    qrCode_->setObjectName(QStringLiteral("beamerQrCode"));

    // The rows from top to bottom are: a head of title, round and clock; the middle of list and QR
    // corner; the report line; and a foot of part name and page number.
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(lblTitel_, 1);
    kopf->addWidget(lblRunde_);
    kopf->addSpacing(40);
    kopf->addWidget(lblUhr_);
    auto* ecke = new QVBoxLayout;
    // The stretch pushes the QR code and address to the bottom of the right corner.
    ecke->addStretch(1);
    ecke->addWidget(qrCode_, 0, Qt::AlignHCenter);
    ecke->addWidget(lblAdresse_);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(inhalt_, 1);
    mitte->addLayout(ecke);
    auto* fuss = new QHBoxLayout;
    fuss->addWidget(lblTeil_);
    fuss->addStretch(1);
    fuss->addWidget(lblSeite_);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(kopf);
    haupt->addLayout(mitte, 1);
    haupt->addWidget(lblOffen_);
    haupt->addLayout(fuss);
}

// The choices stand in the view's own context menu; F11 also works as a key.
void BeamerAnsicht::erzeugeKontextmenue() {
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto eintrag = [this](const char* name, const QString& text, QActionGroup* gruppe) {
        auto* aktion = new QAction(text, this);
        aktion->setObjectName(QString::fromUtf8(name));
        // Actions in a group are checkable, and the group makes them exclusive; the full-screen
        // action, without a group, is a plain one.
        aktion->setCheckable(gruppe != nullptr);
        if (gruppe) gruppe->addAction(aktion);
        addAction(aktion);
        return aktion;
    };
    auto trenner = [this] {
        auto* linie = new QAction(this);
        linie->setSeparator(true);
        addAction(linie);
    };

    auto* anzeigen = new QActionGroup(this);
    const std::pair<const char*, Anzeige> arten[] = {
        {"M_BeamerWechseln", Anzeige::Wechseln},
        {"M_BeamerNurSitzplan", Anzeige::NurSitzplan},
        {"M_BeamerNurRangliste", Anzeige::NurRangliste}};
    const char* const texte[] = {"Anzeige: Wechseln", "Anzeige: Nur Sitzplan",
                                 "Anzeige: Nur Rangliste"};
    // 3 is the length of both arten and texte, which share the index.
    for (int i = 0; i < 3; ++i) {
        const Anzeige art = arten[i].second;
        QAction* aktion = eintrag(arten[i].first, QString::fromUtf8(texte[i]), anzeigen);
        // The initial check marks follow anzeige_ and wechselSekunden_, which here still hold
        // their defaults.
        aktion->setChecked(art == anzeige_);
        connect(aktion, &QAction::triggered, this, [this, art] { setzeAnzeige(art); });
    }
    trenner();
    auto* wechsel = new QActionGroup(this);
    for (const int sekunden : WECHSEL_SEKUNDEN) {
        const QByteArray name = "M_BeamerWechsel" + QByteArray::number(sekunden);
        QAction* aktion = eintrag(
            name.constData(), QStringLiteral("Wechsel alle %1 Sekunden").arg(sekunden), wechsel);
        aktion->setChecked(sekunden == wechselSekunden_);
        connect(aktion, &QAction::triggered, this,
                [this, sekunden] { setzeWechselSekunden(sekunden); });
    }
    trenner();
    QAction* vollbild = eintrag("M_BeamerVollbild", QStringLiteral("Vollbild ein/aus"), nullptr);
    vollbild->setShortcut(QKeySequence(Qt::Key_F11));
    // F11 works while this window has the focus, not from the main window.
    vollbild->setShortcutContext(Qt::WindowShortcut);
    connect(vollbild, &QAction::triggered, this, &BeamerAnsicht::schalteVollbild);
}

// Takes the first screen in the list that is not the main one. With a single screen the main
// screen is used.
void BeamerAnsicht::zeige(QScreen* hauptschirm) {
    QScreen* ziel = hauptschirm;
    for (QScreen* schirm : QGuiApplication::screens())
        if (schirm != ziel) {
            ziel = schirm;
            break;
        }
    // The whole screen even where no window manager makes it so.
    setScreen(ziel);
    // The geometry is set before showFullScreen, so the window covers the chosen screen even
    // without a window manager's help.
    setGeometry(ziel->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

void BeamerAnsicht::schalteVollbild() {
    if (isFullScreen())
        verlasseVollbild();
    else
        showFullScreen();
}

// A window of FENSTER_GROESSE in the middle of its screen.
void BeamerAnsicht::verlasseVollbild() {
    showNormal();
    // The normal window is centred in the free area of the screen it is on now.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, FENSTER_GROESSE,
                                    screen()->availableGeometry()));
}

void BeamerAnsicht::keyPressEvent(QKeyEvent* ereignis) {
    // Escape only leaves full screen. Otherwise, and for other keys, the default handling runs.
    if (ereignis->key() == Qt::Key_Escape && isFullScreen()) {
        verlasseVollbild();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void BeamerAnsicht::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    // Showing brings the view up to date and starts both ticks. Hiding stops them, and
    // aktualisiere returns early while hidden.
    aktualisiere();
    seitenTakt_.start();
    uhrTakt_.start();
}

void BeamerAnsicht::hideEvent(QHideEvent* ereignis) {
    QWidget::hideEvent(ereignis);
    seitenTakt_.stop();
    uhrTakt_.stop();
}

void BeamerAnsicht::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    const int hoehe = height();
    // A long name shrinks down to the lists' size before it is cut.
    lblTitel_->setzeSchriftgroessen(hoehe / TITEL_TEILER, hoehe / LISTE_TEILER);
    setzePixelgroesse(lblRunde_, hoehe / TITEL_TEILER, true);
    passeUhrAn();
    setzePixelgroesse(sitzplan_, hoehe / LISTE_TEILER);
    setzePixelgroesse(rangliste_, hoehe / LISTE_TEILER);
    setzePixelgroesse(lblTeil_, hoehe / LISTE_TEILER);
    setzePixelgroesse(lblSeite_, hoehe / LISTE_TEILER);
    setzePixelgroesse(lblOffen_, hoehe / LISTE_TEILER, true);
    setzePixelgroesse(lblAdresse_, hoehe / ADRESSE_TEILER);
    // The QR side is a 5th of the height, and the address is one and a half sides wide, at most
    // ADRESSE_ZEILEN lines high. At 1080 lines the side is 216 and the address 324 pixels wide.
    const int qrSeite = hoehe / QR_TEILER;
    qrCode_->setFixedSize(qrSeite, qrSeite);
    lblAdresse_->setFixedWidth(qrSeite * 3 / 2);
    lblAdresse_->setMaximumHeight(ADRESSE_ZEILEN * lblAdresse_->fontMetrics().lineSpacing());
    // The page number is written again after the lists' type size changed.
    zeigeSeitenzahl();
}

void BeamerAnsicht::aktualisiere() {
    // A pending aktualisiereBald is dropped, so it does not repeat the update done here.
    aktualisierung_.stop();
    if (!isVisible()) return;
    if (turnier_.phase == Turnierphase::Endstand)
        lblRunde_->setText(QStringLiteral("Endstand"));
    else if (turnier_.angezeigteRunde > 0)
        lblRunde_->setText(QStringLiteral("Runde %1").arg(turnier_.angezeigteRunde));
    else
        lblRunde_->clear();
    sitzplan_->setzeZeilen(mitSitzplan() ? sitzplanZeilen(turnier_, optionen_)
                                         : QList<QStringList>());
    rangliste_->setzeZeilen(ranglistenZeilen(turnier_));
    // Taking turns, another round begins with its seating.
    const int sitzplanRunde = mitSitzplan() ? turnier_.angezeigteRunde : 0;
    if (sitzplanRunde == 0 || anzeige_ == Anzeige::NurRangliste)
        zeigeTeil(Teil::Rangliste);
    else if (anzeige_ == Anzeige::NurSitzplan || sitzplanRunde != sitzplanRunde_)
        zeigeTeil(Teil::Sitzplan);
    else
        zeigeTeil(teil_);
    // Kept for the next update's comparison; 0 when no seating was shown.
    sitzplanRunde_ = sitzplanRunde;
    zeigeOptionen();
    zeigeUhr();
}

void BeamerAnsicht::sekundenTakt() {
    zeigeUhr();
}

void BeamerAnsicht::aktualisiereBald() {
    // Several calls before the event loop runs restart the same zero-interval timer, so they end
    // in one update.
    if (isVisible()) aktualisierung_.start();
}

// Decided by the round shown, not the phase, so the seating of a new first round appears at once.
bool BeamerAnsicht::mitSitzplan() const {
    // A start tells of its first round before the phase changes.
    return turnier_.phase != Turnierphase::Endstand && turnier_.angezeigteRunde > 0;
}

void BeamerAnsicht::zeigeTeil(Teil teil) {
    // Only a change of part resets its time and its page. Staying in the same part keeps the page
    // it is on.
    if (teil != teil_) {
        teil_ = teil;
        sekundenImTeil_ = 0;
        gezeigteListe()->setzeSeite(0);
    }
    inhalt_->setCurrentWidget(gezeigteListe());
    lblTeil_->setText(teil_ == Teil::Sitzplan
                          ? QStringLiteral("Sitzplan nach Namen (Tisch / Platz)")
                          : QStringLiteral("Rangliste"));
    zeigeSeitenzahl();
}

BeamerListe* BeamerAnsicht::gezeigteListe() const {
    return teil_ == Teil::Sitzplan ? sitzplan_ : rangliste_;
}

void BeamerAnsicht::zeigeSeitenzahl() {
    const BeamerListe* liste = gezeigteListe();
    lblSeite_->setText(
        liste->seiten() > 1
            ? QStringLiteral("Seite %1 / %2").arg(liste->seite() + 1).arg(liste->seiten())
            : QString());
}

void BeamerAnsicht::naechsteSeite() {
    // Each tick adds SEITE_SEKUNDEN. With a 30-second change and one page, the part changes on the
    // fourth tick, at 32 seconds.
    sekundenImTeil_ += SEITE_SEKUNDEN;
    BeamerListe* liste = gezeigteListe();
    // All pages come first. After the last page the part changes only when taking turns, with a
    // seating and enough time passed; otherwise the list goes back to page 0.
    if (liste->seite() + 1 < liste->seiten()) {
        liste->setzeSeite(liste->seite() + 1);
    } else if (anzeige_ == Anzeige::Wechseln && mitSitzplan() &&
               sekundenImTeil_ >= wechselSekunden_) {
        // zeigeTeil writes the page number itself, hence the early return.
        zeigeTeil(teil_ == Teil::Sitzplan ? Teil::Rangliste : Teil::Sitzplan);
        return;
    } else {
        liste->setzeSeite(0);
    }
    zeigeSeitenzahl();
}

void BeamerAnsicht::setzeAnzeige(Anzeige anzeige) {
    anzeige_ = anzeige;
    aktualisiere();
}

void BeamerAnsicht::setzeWechselSekunden(int sekunden) {
    // The new time counts from the next tick's comparison; sekundenImTeil_ is not reset.
    wechselSekunden_ = sekunden;
}

void BeamerAnsicht::zeigeOptionen() {
    const QString name = optionen_.html.turniername.trimmed();
    // An empty or blank name gives way to the application's title.
    lblTitel_->setzeText(name.isEmpty() ? anwendungsTitel() : name);
    zeigeQrCode();
}

void BeamerAnsicht::zeigeQrCode() {
    const QString& adresse = optionen_.html.ergebnisAdresse;
    const bool gueltig = istErgebnisAdresse(adresse);
    // The code is built again only when the address text changed. Visibility is set every time.
    if (adresse != qrAdresse_) {
        qrAdresse_ = adresse;
        // The code is set even for an invalid address; it is then hidden.
        qrCode_->setzeCode(ergebnisQrCode(adresse));
        lblAdresse_->setText(gueltig ? umbrechbar(adresse) : QString());
    }
    qrCode_->setVisible(gueltig);
    lblAdresse_->setVisible(gueltig);
}

void BeamerAnsicht::setzeMeldezeile(const QString& zeile) {
    lblOffen_->setText(zeile);
    lblOffen_->setVisible(!zeile.isEmpty());
}

void BeamerAnsicht::zeigeUhr() {
    const Rundenuhr::Zustand zustand = uhr_.zustand();
    // The clock is hidden while stopped.
    lblUhr_->setVisible(zustand != Rundenuhr::Zustand::Gestoppt);
    lblUhr_->setText(zustand == Rundenuhr::Zustand::Abgelaufen
                         ? QStringLiteral("Zeit abgelaufen")
                         : Rundenuhr::alsText(uhr_.restSekunden()));
    passeUhrAn();
    const bool warnung = uhr_.warnung();
    // autoFillBackground also records the warning state, so the palette is only touched when that
    // state changes.
    if (lblUhr_->autoFillBackground() == warnung) return;
    // Outside the warning the window's own white and black palette is put back.
    QPalette farben = palette();
    if (warnung) {
        farben.setColor(QPalette::Window, warnfarbe());
        farben.setColor(QPalette::WindowText, Qt::white);
    }
    lblUhr_->setPalette(farben);
    lblUhr_->setAutoFillBackground(warnung);
}

void BeamerAnsicht::passeUhrAn() {
    QFont schrift = lblUhr_->font();
    schrift.setBold(true);
    // At 1920 × 1080 the type is 120 pixels. If its text were 1100 pixels wide, above the 960
    // allowed, it would become 120 × 960 / 1100 = 104. qint64 keeps the product from overflowing.
    const int groesste = std::max(8, height() / UHR_TEILER);
    schrift.setPixelSize(groesste);
    const int breite = QFontMetrics(schrift).horizontalAdvance(lblUhr_->text());
    const int platz = width() / UHR_BREITENTEILER;
    if (breite > platz) schrift.setPixelSize(std::max(8, int(qint64(groesste) * platz / breite)));
    // The font is set only when it differs, so the tick every second does not lay the label out
    // anew.
    if (schrift != lblUhr_->font()) lblUhr_->setFont(schrift);
}
