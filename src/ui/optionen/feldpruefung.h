// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks of the options dialog's text fields: an input "Kabri.ini" cannot hold is refused
// as it is typed (the field goes back to its text before), and a text that is no valid address
// or colour is warned about when the director leaves the field (the text stays).

#include "core/dialoge.h"

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

// Whether an input that changed a value from `bisher` to `neu` is refused, `fehler` telling why
// the settings file cannot hold a text (empty when it can): when it cannot hold the new text
// while it could hold the old one, or the input made a faulty text longer. An input that leaves
// the text no longer is taken, so that a faulty value read from the file can be mended.
bool istVerweigert(const QString& bisher, const QString& neu,
                   const std::function<QString(const QString&)>& fehler);
// Puts a field back to the text it showed before a refused input, the cursor where the input
// was made.
void setzeZurueck(QLineEdit* feld, const QString& bisher);

// The warning of an input the settings file cannot hold: "<wer> <grund>. <folge>", where `wer`
// begins the sentence (the value in quotes, nameInMeldung, or "Das FTP-Passwort").
QString speicherWarnung(const QString& wer, const QString& grund, const QString& folge);
// The usual `folge`: the input is not taken.
QString nichtUebernommen();

// Warns when the director leaves the field, or ends it with Enter, with a text `passt` refuses;
// once for each edit. While the warning is open the window system may move the focus back to the
// field and away again, and Qt reports the end of the editing once more until the first report
// has returned: that report is dropped. A child of the field.
class Verlassenswarnung : public QObject {
    Q_OBJECT
public:
    Verlassenswarnung(QLineEdit* feld, std::function<bool(const QString&)> passt, QString warnung,
                      Dialoge& dialoge);

private:
    void pruefe();

    QLineEdit* feld_;
    std::function<bool(const QString&)> passt_;
    QString warnung_;
    Dialoge& dialoge_;
    bool warnt_ = false;
};
