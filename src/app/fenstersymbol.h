#pragma once
// The program's icon (packaging/kabri.svg, built into the executable) at the usual sizes.

#include <QIcon>

QIcon kabriSymbol();
