// Helper of tst_wayland: a main window on a synthetic save with its garment
// pop-up, on the platform the environment names. Each line on stdin is a
// section whose pop-up to show; the end of stdin ends the program.

#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>

#include "formfixture.h"
#include "windows/garmentpreview.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    uitest::Fixture f;
    MainWindow& form = f.start();
    f.windows().garmentPreview = new GarmentPreview(*f.document, *f.selection, form);
    form.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            QApplication::quit();
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            f.windows().garmentPreview->showSection(pending.left(end).toInt());
    });
    return app.exec();
}
