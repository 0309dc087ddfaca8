// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gemeinsam/dateiwahl.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The endings of one pattern list ("*.sav;*.SAV" → ".sav", ".SAV"); patterns without a fixed
// ending are left out.
QStringList endungen(const QString& muster) {
    QStringList liste;
    for (const QString& m : muster.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // mid(1) drops the leading "*", so "*.sav" becomes ".sav". "*." gives ".", which the size
        // check drops, and "*.*" gives ".*", which the '*' check drops.
        const QString endung = m.trimmed().mid(1);
        if (m.trimmed().startsWith(QLatin1String("*.")) && endung.size() > 1 &&
            !endung.contains(QLatin1Char('*')) && !endung.contains(QLatin1Char('?')))
            liste << endung;
    }
    return liste;
}

QString& ordnerDesLaufs() {
    // One folder per run, shared by letzterOrdner, merkeOrdner and startPfad.
    static QString ordner;
    return ordner;
}

}  // namespace

QString mitFilterEndung(const QString& pfad, const QString& filter, const QString& gewaehlt) {
    if (pfad.isEmpty()) return pfad;
    const QStringList teile = filter.split(QLatin1Char('|'));
    // Starts from the first pair's pattern, and a later pair replaces it when its description
    // equals gewaehlt.
    QString muster = teile.value(1);
    for (int i = 0; i + 1 < teile.size(); i += 2)
        if (teile[i] == gewaehlt) muster = teile[i + 1];
    const QStringList liste = endungen(muster);
    if (liste.isEmpty()) return pfad;
    for (const QString& endung : liste)
        if (pfad.endsWith(endung, Qt::CaseInsensitive)) return pfad;
    const QString& endung = liste.first();
    // With ".sav", "turnier" becomes "turnier.sav" and "turnier." becomes "turnier.sav" too.
    return pfad.endsWith(QLatin1Char('.')) ? pfad + endung.mid(1) : pfad + endung;
}

QString letzterOrdner() {
    return ordnerDesLaufs();
}

void merkeOrdner(const QString& gewaehlterPfad) {
    // An empty path, such as a cancelled choice, keeps the remembered folder.
    if (!gewaehlterPfad.isEmpty()) ordnerDesLaufs() = QFileInfo(gewaehlterPfad).absolutePath();
}

QString startPfad(const QString& vorgabeName) {
    // Nothing is remembered yet, or the name already carries a folder.
    if (ordnerDesLaufs().isEmpty() || vorgabeName.contains(QLatin1Char('/')) ||
        QDir::isAbsolutePath(vorgabeName))
        return vorgabeName;
    return QDir(ordnerDesLaufs()).filePath(vorgabeName);
}
