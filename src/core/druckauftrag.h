// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document to print: its name and the code that draws all of its pages. The drawing needs a
// paint device of the windowing layer (a printer or a PDF writer), so the core only passes the
// job on; the windows show the print preview, tests write the pages into a PDF file.

#include <QString>
#include <functional>

class QPagedPaintDevice;

struct Druckauftrag {
    // Window title of the preview and the document's name in the print queue and the PDF.
    QString titel;
    // Landscape instead of portrait, for lists wider than an upright page.
    bool querformat = false;
    // Draws every page onto a device whose page layout has been set (A4 and margins); it opens
    // and closes its own painter and starts the further pages.
    std::function<void(QPagedPaintDevice&)> zeichne;
};
