// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prize-money profiles ("*.pgf" in the Data folder): the place and percentage texts of the winner
// rows, to be used again in later tournaments.
//
// Format, Windows-1252 with CR LF: "Preisgeld Savefile V1" in double quotes, the row count n as
// plain decimal text, then for each row its place and its percentage text, each in double quotes
// on a line of its own (2 + 2n lines). Every line is read as its first field.

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

struct PreisgeldEintrag {
    QString platz;
    QString prozent;
};

struct PreisgeldProfil {
    enum class Status {
        Gelesen,  // every row of the count
        // The input ends before the last row, or cut off inside a quoted text: `zeilen` holds the
        // rows begun. The window refuses such a profile as a whole.
        Unvollstaendig,
        FalschesFormat,  // the first field is not the marker, or the input is far too large
        Unlesbar,        // cannot be opened, or ends or fails before a usable row count
    };
    Status status = Status::Unlesbar;
    QList<PreisgeldEintrag> zeilen;
};

// Reads a profile from a device open for reading. The marker is checked before anything else is
// read, and reading stops after the rows of the count or at the end of the input, whatever the
// count claims; no row is made up for a count the input does not hold.
PreisgeldProfil lesePreisgeldProfil(QIODevice& quelle);
PreisgeldProfil lesePreisgeldProfil(const QByteArray& bytes);
// Opens the file and reads it as above.
PreisgeldProfil ladePreisgeldProfil(const QString& pfad);

// Writes the rows' texts as they stand, replacing an existing file atomically. On failure returns
// false and, if asked, the reason.
bool speicherePreisgeldProfil(const QString& pfad, const QList<PreisgeldEintrag>& zeilen,
                              QString* fehler = nullptr);
