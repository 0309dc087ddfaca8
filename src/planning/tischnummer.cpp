#include "planning/tischnummer.h"

#include "core/zahlen.h"

int tischnummerOffset(const QString& offsetText) {
    return istGanzzahl16(offsetText, 0, 0) ? static_cast<int>(*leseZahl(offsetText)) : 0;
}

QString tischLabel(int tisch, int offset) {
    return QStringLiteral("T") + QString::number(tisch + offset - 1);
}
