// The reference for bench_startup: the least a Qt Widgets program does to show a
// main window. It takes (and ignores) a save argument, as Quiltmark is started.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(325, 215);
    window.show();
    return app.exec();
}
