// barewindow.cpp: the least a Qt Widgets program does to put text in a window on the screen:
// one label in a window. The start-up and memory figures of the game are measured against it.
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

// The game's welcome window: its size, and how long it stays before the main window shows.
constexpr QSize kWelcomeSize(374, 153);
constexpr int kWelcomeMs = 2500;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window;
    // "--text=TEXT": the label's text, in the language measured ("Quorvane" by default): a
    // label in Chinese or Japanese loads a face with those letters, as the game in that
    // language does.
    QString text = QStringLiteral("Quorvane");
    // By default the main window's size with its menu bar: memory is compared while that window
    // is on the screen, and both programs should hold a backing store of the same area. (The size
    // makes no difference to the time to the first map, which comes before any painting.)
    // "WIDTHxHEIGHT" as an argument shows another size.
    QSize size(404, 638);
    // "--welcome": first a splash-type window of the welcome window's size, and the window above
    // 2.5 s later, as the game shows its welcome window before its main window. A window system
    // may do work for the first normal window that it does not do for a splash window (Qt's
    // Windows plug-in asks what the graphics card can do), and the game pays it for its main
    // window, not for its first.
    bool welcomeFirst = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--welcome")) {
            welcomeFirst = true;
            continue;
        }
        if (argument.startsWith(QLatin1String("--text="))) {
            text = argument.mid(7);
            continue;
        }
        const QStringList parts = argument.split(QLatin1Char('x'));
        if (parts.size() == 2)
            size = QSize(parts[0].toInt(), parts[1].toInt()).expandedTo(QSize(1, 1));
    }
    window.setText(text);
    window.resize(size);
    window.setWindowTitle(QStringLiteral("Bare window"));

    QLabel welcome(text);
    if (!welcomeFirst) {
        window.show();
        return app.exec();
    }
    welcome.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    welcome.setWindowTitle(QStringLiteral("Bare welcome"));
    welcome.resize(kWelcomeSize);
    welcome.show();
    QTimer::singleShot(kWelcomeMs, &welcome, [&] {
        window.show();
        welcome.close();
    });
    return app.exec();
}
