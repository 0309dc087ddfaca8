// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The upload of the results page and the connection test of the options dialog.

#include "core/dialoge.h"
#include "core/optionen.h"
#include "core/programmordner.h"
#include "publication/ftpverbindung.h"

// Connects with the dialog's FTP values, changes to the configured folder and, when `upload`,
// stores the page file (txtDateiname, or "Turnier.html" beside the executable) under the
// configured server file name (or "Turnier.html"); then ends the connection. Every failure is
// told in its own message; a test without upload (`upload` false) ends with
// "Verbindung erfolgreich!" when nothing failed. The connection is used for this call only.
void ftpUpload(bool upload, const Optionen& optionen, const Programmordner& ordner,
               FtpVerbindung& verbindung, Dialoge& dialoge);
