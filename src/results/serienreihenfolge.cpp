// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/serienreihenfolge.h"

#include <algorithm>
#include <numeric>

namespace {

bool istZiffer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The run of digits starting at `i`, without its leading zeros; `i` moves past the run.
QStringView zahlAb(const QString& text, qsizetype& i) {
    while (i < text.size() && text[i] == QLatin1Char('0')) ++i;
    const qsizetype anfang = i;
    while (i < text.size() && istZiffer(text[i])) ++i;
    return QStringView(text).mid(anfang, i - anfang);
}

// Below zero when title `a` comes before `b`, zero when they read the same.
int vergleicheTitel(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (istZiffer(a[i]) && istZiffer(b[j])) {
            const QStringView x = zahlAb(a, i), y = zahlAb(b, j);
            // Without leading zeros the longer number is the larger; of equal length, the text.
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y)) return c;
            continue;
        }
        const QChar x = a[i++].toCaseFolded(), y = b[j++].toCaseFolded();
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
    return 0;
}

}  // namespace

QList<int> eventReihenfolge(const QList<SerienEvent>& events) {
    QList<int> reihenfolge(events.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&events](int i, int j) {
        const SerienEvent& a = events[i];
        const SerienEvent& b = events[j];
        if (a.datum != b.datum) {
            if (!a.datum.isValid() || !b.datum.isValid()) return a.datum.isValid();
            return a.datum < b.datum;
        }
        if (const int c = vergleicheTitel(a.titel, b.titel)) return c < 0;
        return a.datei < b.datei;
    });
    return reihenfolge;
}
