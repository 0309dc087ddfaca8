// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog: one tab per page (`TurniermodusSeite`, `HtmlDateiSeite`, `FtpSeite`,
// `HandySeite`), each an editor of the settings (sitzung/einstellungen.h), which hold the values
// and what they do. Modeless; closing it only hides it. Reading the settings file brings the
// first page to the front.

#include "core/dialoge.h"
#include "sitzung/einstellungen.h"

#include <QWidget>

class QTabWidget;
class TurniermodusSeite;
class HtmlDateiSeite;
class FtpSeite;

class Form2 : public QWidget {
    Q_OBJECT
public:
    // Builds the pages over `einstellungen`; the messages of the pages and the connection test
    // go through `dialoge`.
    Form2(Einstellungen& einstellungen, Dialoge& dialoge, QWidget* eltern = nullptr);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void cbnFTPVerbindungPrüfenClick();

    Einstellungen& einstellungen_;
    Dialoge& dialoge_;

    QTabWidget* tabOptionen_ = nullptr;
    TurniermodusSeite* turniermodus_ = nullptr;
    HtmlDateiSeite* htmlDatei_ = nullptr;
    FtpSeite* ftp_ = nullptr;
};
