// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/optionen/feldpruefung.h"

#include "ui/optionen/form2bausteine.h"

#include <QLineEdit>

bool istVerweigert(const QString& bisher, const QString& neu,
                   const std::function<QString(const QString&)>& fehler) {
    // A text the file can hold is never refused.
    if (fehler(neu).isEmpty()) return false;
    // A faulty text is refused if it grew or if the old text was valid: old "ab" and new "a" are
    // both faulty but shorter, so deleting can mend a bad value.
    return neu.size() > bisher.size() || fehler(bisher).isEmpty();
}

void setzeZurueck(QLineEdit* feld, const QString& bisher) {
    // The cursor moves back by as much as the input lengthened the text: "abcX" with the cursor at
    // 4 returns to "abc" at 3, bounded to the text.
    const int cursor = feld->cursorPosition() - int(feld->text().size() - bisher.size());
    zeigeText(feld, bisher);
    feld->setCursorPosition(qBound(0, cursor, int(bisher.size())));
}

QString speicherWarnung(const QString& wer, const QString& grund, const QString& folge) {
    return wer + QLatin1Char(' ') + grund + QStringLiteral(". ") + folge;
}

QString nichtUebernommen() {
    return QStringLiteral("Die Eingabe wird nicht übernommen.");
}

Verlassenswarnung::Verlassenswarnung(QLineEdit* feld, std::function<bool(const QString&)> passt,
                                     QString warnung, Dialoge& dialoge)
    : QObject(feld),
      feld_(feld),
      passt_(std::move(passt)),
      warnung_(std::move(warnung)),
      dialoge_(dialoge) {
    connect(feld_, &QLineEdit::editingFinished, this, &Verlassenswarnung::pruefe);
}

void Verlassenswarnung::pruefe() {
    // warnt_ drops the second end-of-editing report that arrives while the warning is open.
    if (warnt_ || passt_(feld_->text())) return;
    warnt_ = true;
    dialoge_.meldung(warnung_, Symbol::Warnung);
    warnt_ = false;
}
