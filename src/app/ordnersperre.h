// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running Kabri per program folder: two would write the same recovery copy, autosaves and
// settings over each other. The running program holds the lock file "Kabri.lock" in the folder
// (its process, program and computer inside); a lock whose program no longer runs, left by a
// program that was killed or crashed, is taken over.

#include <QLockFile>
#include <QString>

inline const QString SPERRDATEI = QStringLiteral("Kabri.lock");

class OrdnerSperre {
public:
    // Takes the folder for this run, for as long as the object lives.
    explicit OrdnerSperre(const QString& ordner);

    // Another running Kabri holds the folder. A folder where no lock file can be made (one that
    // cannot be written) does not count: the program then starts without the lock.
    bool belegt() const { return belegt_; }
    // Why the start ends then: "Kabri läuft bereits mit dem Ordner „…“. …"
    QString meldung() const;

private:
    QString ordner_;
    QLockFile datei_;
    bool belegt_ = false;
};
