// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print preview of a document: A4, the system's default printer when there is one, and a
// button that saves the document as a PDF file.

#include "core/dialoge.h"

class QWidget;

void zeigeDruckvorschau(const Druckauftrag& auftrag, Dialoge& dialoge, QWidget* eltern);
