// The yardstick of the start-up benchmark: a program that links Qt Widgets and nothing else and
// shows an empty main window, or with "textfeld" one with a single line of text (the first text
// makes any program read the font configuration and load a font). It prints the system's
// monotonic clock in nanoseconds once its event queue has run empty for the first time.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextStream>
#include <QTimer>
#include <chrono>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    if (QCoreApplication::arguments().value(1) == QLatin1String("textfeld")) {
        auto* feld = new QLineEdit(&fenster);
        feld->setText(QStringLiteral("0"));
        fenster.setCentralWidget(feld);
    }
    fenster.show();
    QTimer::singleShot(0, &app, [&app] {
        QTextStream(stdout) << std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count()
                            << Qt::endl;
        app.quit();
    });
    return app.exec();
}
