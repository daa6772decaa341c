// barewindow.cpp: the least a Qt Widgets program can do to put a window on the screen; the
// start-up and memory figures of the game are measured against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    // The welcome window's size, so that both programs fill a backing store of the same area.
    window.resize(374, 153);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.show();
    return app.exec();
}
