// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the running program sets for all its windows before the main window is built: names,
// window icon, number rules and Qt's own texts in German. Shared by main() and the start-up
// benchmark, so that the benchmark times what the director waits for.

void richteAnwendungEin();
