// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's club, written into the name: the text in round brackets at its end,
// "Anna Muster (SV Nord)". So every list shows it and no file needs a field of its own.

#include <QString>

// The club of the name with its blanks simplified ("SV Nord"); empty when the name does not end
// in a bracket, the bracket is empty or nothing stands before it. Brackets inside the club count
// in pairs: "Anna (SV (Nord))" is of the club "SV (Nord)".
QString verein(const QString& name);

// Two names are of one club when their clubs agree regardless of case, an underscore counting
// as a blank ("Bob_(SV_Nord)" as the registry writes a typed name): the key to compare.
QString vereinsSchluessel(const QString& name);
