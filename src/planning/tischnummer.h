#pragma once
// Table labels of a round: "T" followed by the table's index plus the table-number offset
// typed in the options dialog, less 1 (offset 11: T11, T12, ...).

#include <QString>

// The offset text as a number; 0 when it is not a whole number.
int tischnummerOffset(const QString& offsetText);
// "T" + (tisch + offset - 1).
QString tischLabel(int tisch, int offset);
