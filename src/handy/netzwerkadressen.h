// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The addresses the phone server can listen on.

#include <QStringList>

// This computer's IPv4 addresses on interfaces that are up and not loopback, in the system's
// order, then 127.0.0.1 (for a test on this computer alone).
QStringList lauschadressen();
