// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows build their controls with: the push button and the small dialog font that the
// layouts in twips were made for.

class QPushButton;
class QWidget;

// A push button with its objectName, caption and tooltip (none for nullptr).
QPushButton* knopf(QWidget* eltern, const char* name, const char* text, const char* tipp = nullptr);

// The dialog font of 8.25 points for a window and its controls; a larger font would not fit the
// geometry in twips.
void setzeDialogschrift(QWidget* fenster);
