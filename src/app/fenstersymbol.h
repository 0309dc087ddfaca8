// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon (packaging/kabri.svg, built into the executable), drawn at whatever size the
// window system asks for.

#include <QIcon>

QIcon kabriSymbol();
