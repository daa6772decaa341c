// barewindow.cpp: the least a Qt Widgets program does to put text in a window on the screen:
// one label in a window. The start-up and memory figures of the game are measured against it.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Quorvane"));
    // By default the main window's size with its menu bar: memory is compared while that window
    // is on the screen, and both programs should hold a backing store of the same area. (The size
    // makes no difference to the time to the first map, which comes before any painting.)
    // "WIDTHxHEIGHT" as the argument shows another size.
    QSize size(404, 638);
    if (argc > 1) {
        const QStringList parts = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (parts.size() == 2)
            size = QSize(parts[0].toInt(), parts[1].toInt()).expandedTo(QSize(1, 1));
    }
    window.resize(size);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.show();
    return app.exec();
}
