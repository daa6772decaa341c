// linewindow.cpp: the least a Qt Widgets program does to show a typed key: one line edit, with
// the keyboard focus, in a window. The game's key-to-pixel latency is measured against it.
#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A blinking cursor repaints the line edit twice a second on its own; the measurement waits
    // for the pixels a key changes, and a blink would pass for them.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    // By default the main window's size with its menu bar, so that both programs hold a backing
    // store of the same area; "WIDTHxHEIGHT" as the argument shows another size.
    QSize size(404, 638);
    if (argc > 1) {
        const QStringList parts = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (parts.size() == 2)
            size = QSize(parts[0].toInt(), parts[1].toInt()).expandedTo(QSize(1, 1));
    }
    QWidget window;
    window.resize(size);
    window.setWindowTitle(QStringLiteral("Line window"));
    // At the top-left, as wide as the window, at its own height.
    QLineEdit line(&window);
    line.setGeometry(0, 0, size.width(), line.sizeHint().height());
    line.setFocus();
    window.show();
    return app.exec();
}
