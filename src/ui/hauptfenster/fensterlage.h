// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's size, place and maximised state between runs, in a section of its own of
// the settings file ("Fenster", key "Geometrie": Qt's saved geometry in Base64). Restored when
// the section is there; written when the window closes after it was moved or resized in this
// run, or when the section is there already. The other sections of the file stay as they are,
// so a director who never moves the window keeps the file of the first start.

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

class Fensterlage : public QObject {
public:
    // Restores the window's geometry from the file at once and watches the window from then on.
    Fensterlage(QWidget& fenster, QString iniPfad);

    static const QString ABSCHNITT;
    static const QString SCHLUESSEL;
    // How long after its first showing the window's geometry counts as its start.
    static constexpr int PLATZIERUNG_MS = 500;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void merkeAnfang();
    void sichere();

    QWidget& fenster_;
    QString iniPfad_;
    bool gespeichert_ = false;  // the file holds the section
    bool gezeigt_ = false;
    QRect anfang_;  // the geometry the window was first shown with
    Qt::WindowStates anfangsZustand_;
};
