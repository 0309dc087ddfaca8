// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package: built with CPack, checked by lintian and desktop-file-validate, unpacked
// into a temporary root with dpkg -x, and the installed program started there with a temporary
// home folder. A preloaded driver (treiber.cpp) plays one round in its window; the director's
// files must then be in the user's data folder and nothing beside the executable.

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A code of -1 stands for a timeout, a crash or a failed start; the output holds standard output
// and standard error together.
struct Lauf {
    int code = -1;
    QString ausgabe;
};

// Defaults to a 120-second limit, the caller's environment, and the current folder when the
// working folder is empty.
Lauf fuehreAus(const QString& programm, const QStringList& argumente, int sekunden = 120,
               const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment(),
               const QString& arbeitsordner = QString()) {
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    prozess.setWorkingDirectory(arbeitsordner);
    // Channels are merged so that failure messages built from the output include the tool's error
    // text.
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, argumente);
    // Also false when the program cannot start at all. After a timeout the process is killed and
    // waited for, so it is not left running, and the output is marked "(abgebrochen)".
    if (!prozess.waitForFinished(sekunden * 1000)) {
        prozess.kill();
        prozess.waitForFinished();
        return {-1, QString::fromUtf8(prozess.readAll()) + QStringLiteral("\n(abgebrochen)")};
    }
    // A crash gives -1 rather than exitCode, whose value is not meaningful after an abnormal exit.
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            QString::fromUtf8(prozess.readAll())};
}

// Every file below a folder, relative to it.
QStringList dateienUnter(const QString& ordner) {
    QStringList dateien;
    // Hidden files are listed so stray dotfiles count as well; folders themselves are not listed,
    // so empty folders never show.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) dateien << QDir(ordner).relativeFilePath(it.next());
    // Sorted so results can be compared with literal lists regardless of the order the folder is
    // traversed in.
    dateien.sort();
    return dateien;
}

}  // namespace

// initTestCase builds and unpacks once, and every other slot reads paket_ and wurzel_. arbeit_
// removes everything when the object is destroyed, which runs after cleanupTestCase has restored
// write permission.
class TestPaket : public QObject {
    Q_OBJECT

    QTemporaryDir arbeit_;
    QString paket_;
    QString wurzel_;

    QString installiert(const QString& pfad) const { return QDir(wurzel_).filePath(pfad); }
    // Reads one control field of the package with dpkg-deb -f; trimmed drops the trailing newline.
    QString feld(const QString& name) const {
        return fuehreAus(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), paket_, name})
            .ausgabe.trimmed();
    }

private slots:
    void initTestCase() {
        QVERIFY(arbeit_.isValid());
        const QString ausgabe = arbeit_.filePath(QStringLiteral("paket"));
        const Lauf cpack = fuehreAus(
            QStringLiteral(KABRI_CPACK),
            {QStringLiteral("--config"), QStringLiteral(KABRI_BUILD_DIR "/CPackConfig.cmake"),
             QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), ausgabe});
        QVERIFY2(cpack.code == 0, qPrintable(cpack.ausgabe));
        // Exactly one matching package is required, so a leftover package from another build
        // cannot be picked by mistake.
        const QStringList pakete = QDir(ausgabe).entryList({QStringLiteral("kabri_*.deb")});
        QCOMPARE(pakete.size(), 1);
        paket_ = QDir(ausgabe).filePath(pakete.first());

        wurzel_ = arbeit_.filePath(QStringLiteral("wurzel"));
        const Lauf auspacken =
            fuehreAus(QStringLiteral("dpkg"), {QStringLiteral("-x"), paket_, wurzel_});
        QVERIFY2(auspacken.code == 0, qPrintable(auspacken.ausgabe));
        // As installed: nobody but the superuser may write there.
        for (const char* ordner : {"usr/bin", "usr/share/kabri"})
            QVERIFY(QFile::setPermissions(installiert(QString::fromLatin1(ordner)),
                                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::ExeOther));
    }

    // The temporary folder can only be removed with the write permission back.
    void cleanupTestCase() {
        // Owner read, write and execute is enough for the temporary folder to delete the contents
        // of these two folders.
        for (const char* ordner : {"usr/bin", "usr/share/kabri"})
            QFile::setPermissions(installiert(QString::fromLatin1(ordner)),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void inhaltUndAbhaengigkeiten() {
        QCOMPARE(feld(QStringLiteral("Package")), QStringLiteral("kabri"));
        QCOMPARE(feld(QStringLiteral("Version")), QStringLiteral(KABRI_VERSION));
        // The full file list must match, so any added or missing file in the package fails.
        QCOMPARE(dateienUnter(wurzel_),
                 QStringList(
                     {"usr/bin/kabri", "usr/share/applications/kabri.desktop",
                      "usr/share/doc/kabri/changelog.gz", "usr/share/doc/kabri/copyright",
                      "usr/share/icons/hicolor/scalable/apps/kabri.svg",
                      "usr/share/kabri/bonus_default.pks", "usr/share/kabri/platz_default.pks",
                      "usr/share/kabri/quotienten_default.pks", "usr/share/man/man1/kabri.1.gz"}));
        // dpkg-shlibdeps names the package of every library the program links.
        const QString abhaengig = feld(QStringLiteral("Depends"));
        const QString bibliotheken = fuehreAus(QStringLiteral("readelf"),
                                               {QStringLiteral("-d"), installiert("usr/bin/kabri")})
                                         .ausgabe;
        // Each pair is a library name as it appears in readelf's dynamic section and the Debian
        // package expected in Depends for it.
        const std::pair<const char*, const char*> erwartet[] = {
            {"libQt6Core", "libqt6core6"},
            {"libQt6Widgets", "libqt6widgets6"},
            {"libQt6Svg", "libqt6svg6"},
            {"libQt6Network", "libqt6network6"},
            {"libcurl", "libcurl4"},
            {"libqrencode", "libqrencode4"},
            {"libcpp-httplib", "libcpp-httplib0.11"}};
        // Equality in both directions: a package must be listed exactly when the program links the
        // library, which catches a missing dependency as well as a superfluous one.
        for (const auto& [bibliothek, paket] : erwartet)
            QVERIFY2(abhaengig.contains(QString::fromLatin1(paket)) ==
                         bibliotheken.contains(QString::fromLatin1(bibliothek)),
                     paket);
        // These are required outright, so a build that stopped linking them fails instead of
        // passing the equality check above.
        QVERIFY(abhaengig.contains(QStringLiteral("libqt6widgets6")));
        QVERIFY(abhaengig.contains(QStringLiteral("libqrencode4")));
        // The phone entry's HTTP server: Debian builds cpp-httplib as a shared library.
        QVERIFY(abhaengig.contains(QStringLiteral("libcpp-httplib0.11")));
        // Qt's German texts come from a package of their own.
        QVERIFY(abhaengig.contains(QStringLiteral("qt6-translations-l10n")));
    }

    void lintianOhneFehlerUndWarnungen() {
        const Lauf lintian = fuehreAus(QStringLiteral("lintian"), {paket_});
        const QStringList zeilen = lintian.ausgabe.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Only lines tagged E: or W: count, so informational tags are allowed; they are checked
        // before the exit code so the failure lists them.
        QStringList fehler = zeilen.filter(QRegularExpression(QStringLiteral("^[EW]: ")));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
        QVERIFY2(lintian.code == 0, qPrintable(lintian.ausgabe));
    }

    // The copyright file in Debian's machine-readable form, under the GPL, version 3 or later.
    void lizenz() {
        QFile datei(installiert("usr/share/doc/kabri/copyright"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(datei.readAll());
        QVERIFY(text.startsWith(QStringLiteral(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")));
        QVERIFY(text.contains(QStringLiteral("\nLicense: GPL-3+\n")));
        QVERIFY(text.contains(QStringLiteral("Copyright: 2026 the Kabri developers\n")));
        QVERIFY(!text.contains(QStringLiteral("all-rights-reserved")));
    }

    void desktopEintrag() {
        const QString eintrag = installiert("usr/share/applications/kabri.desktop");
        const Lauf pruefung = fuehreAus(QStringLiteral("desktop-file-validate"), {eintrag});
        // The validator must exit 0 and also print nothing, since it can report hints while still
        // exiting 0.
        QVERIFY2(pruefung.code == 0 && pruefung.ausgabe.trimmed().isEmpty(),
                 qPrintable(pruefung.ausgabe));
        QFile datei(eintrag);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(datei.readAll());
        // The surrounding newlines require whole lines, so for example "Exec=kabri %f" would not
        // match.
        QVERIFY(text.contains(QStringLiteral("\nExec=kabri\n")));
        QVERIFY(text.contains(QStringLiteral("\nIcon=kabri\n")));
        QVERIFY(text.contains(QStringLiteral("\nTerminal=false\n")));
    }

    // Started from a folder of its own, as a desktop menu would start it: nothing depends on it.
    void installiertesProgrammSpieltEineRunde() {
        const QString heim = arbeit_.filePath(QStringLiteral("heim"));
        const QString startordner = arbeit_.filePath(QStringLiteral("start"));
        QVERIFY(QDir().mkpath(heim));
        QVERIFY(QDir().mkpath(startordner));
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // With the XDG variables removed, the data folders follow HOME, so the path checked at 455
        // lies in the temporary home and not in the caller's folders.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            umgebung.remove(QString::fromLatin1(name));
        umgebung.insert(QStringLiteral("HOME"), heim);
        // The offscreen platform lets the window run without a display.
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Loads the driver into the installed program; it plays the round and prints the
        // "treiber:" lines read below.
        umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KABRI_TREIBER));
        // A snapshot of the unpacked root, compared at the end to show the run wrote nothing
        // there.
        const QStringList vorher = dateienUnter(wurzel_);

        const Lauf lauf = fuehreAus(installiert("usr/bin/kabri"), {}, 60, umgebung, startordner);
        QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));

        const QString daten = QDir(heim).filePath(QStringLiteral(".local/share/Kabri/Kabri"));
        const QStringList berichtet = lauf.ausgabe.split(QLatin1Char('\n'));
        // Returns the text after "treiber: key=" on the first matching line, or "(fehlt)", so a
        // missing report fails with a readable value.
        auto bericht = [&](const QString& schluessel) {
            const QString anfang = QStringLiteral("treiber: ") + schluessel + QLatin1Char('=');
            for (const QString& zeile : berichtet)
                if (zeile.startsWith(anfang)) return zeile.mid(anfang.size());
            return QStringLiteral("(fehlt)");
        };
        QCOMPARE(bericht(QStringLiteral("status")), QStringLiteral("Dateien in: ") + daten);
        QCOMPARE(bericht(QStringLiteral("anwendung")), QStringLiteral("Kabri/Kabri"));
        // The count reported for the 32-pixel window icon must exceed a quarter of 32×32, that is
        // 256, so an empty icon fails.
        QVERIFY(bericht(QStringLiteral("symbolpunkte")).toInt() > 32 * 32 / 4);
        QCOMPARE(bericht(QStringLiteral("spieler")), QStringLiteral("8"));
        QCOMPARE(bericht(QStringLiteral("runde")), QStringLiteral("2"));

        // The exact set of files a two-round run leaves in the data folder: two autosaves, a
        // recovery file, the settings and the page.
        QCOMPARE(dateienUnter(daten),
                 QStringList({"Data/AutosaveRunde1.sav", "Data/AutosaveRunde2.sav",
                              "Data/Wiederherstellung.bak", "Kabri.ini", "Turnier.html"}));
        QFile seite(QDir(daten).filePath(QStringLiteral("Turnier.html")));
        QVERIFY(seite.open(QIODevice::ReadOnly));
        QVERIFY(seite.readAll().contains("<H3>Runde 2</H3>"));
        // The results of round 1 (50 points for every table's winner) were kept.
        QFile autosave(QDir(daten).filePath(QStringLiteral("Data/AutosaveRunde2.sav")));
        QVERIFY(autosave.open(QIODevice::ReadOnly));
        // The lines are CRLF-separated, so the 50 must stand on a line of its own in the round 2
        // autosave.
        QVERIFY(autosave.readAll().contains("\r\n50\r\n"));
        // Neither the folder beside the executable nor the start folder may have received any
        // file.
        QCOMPARE(dateienUnter(wurzel_), vorher);
        QCOMPARE(dateienUnter(startordner), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPaket)
#include "paketpruefung.moc"
