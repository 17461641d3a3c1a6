// The references for bench_startup: the least a Qt Widgets program does to show a
// main window, and the same window showing one line of text (built with
// QM_BARE_WITH_TEXT), which pays what any window with text pays before it shows:
// reading the font configuration and opening a face. Both take (and ignore) a
// save argument, as Quiltmark is started.

#include <QApplication>
#include <QWidget>
#ifdef QM_BARE_WITH_TEXT
#include <QLabel>
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
#ifdef QM_BARE_WITH_TEXT
    window.setWindowTitle(QStringLiteral("Bare text window"));
    auto* label = new QLabel(QStringLiteral("A bare window with one line of text"), &window);
    label->move(8, 8);
#else
    window.setWindowTitle(QStringLiteral("Bare window"));
#endif
    window.resize(325, 215);
    window.show();
    return app.exec();
}
