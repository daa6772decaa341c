// tst_displayplatform.cpp: which window system the programs ask Qt for, from the environment
// and the command line.
#include "platform/displayplatform.h"
#include "testhome.h"

using namespace quorvane;

namespace {

// Qt's own choice stands.
const QString kQtChooses;
// Qt tries the platforms in such a list from left to right, so X comes first and Wayland is left
// for when the xcb plugin cannot start.
const QString kThroughX = QStringLiteral("xcb;wayland");

} // namespace

// QtTest calls decision() once for each row of decision_data(). A row holds an environment as
// NAME=value entries, the arguments after the program's name, and the string
// forcedDisplayPlatform() must return for them. The variables are written out in the rows, not
// copied from the session the test runs in.
class TestDisplayPlatform : public QObject
{
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
};

void TestDisplayPlatform::decision_data()
{
    // QFETCH in decision() looks these columns up by name and type while the test runs, so a
    // rename or a change of type has to be made in both places.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    const QString x = QStringLiteral("DISPLAY=:0");
    const QString wayland = QStringLiteral("WAYLAND_DISPLAY=wayland-0");
    const QStringList both{x, wayland};
    const QStringList none;

    // The sessions, with nothing chosen by the player.
    QTest::newRow("X only") << QStringList{x} << none << kQtChooses;
    QTest::newRow("Wayland only") << QStringList{wayland} << none << kQtChooses;
    // With both on offer there is something to overrule: an X server to go through, and Wayland,
    // which Qt would otherwise prefer.
    QTest::newRow("Wayland and X") << both << none << kThroughX;
    QTest::newRow("neither") << none << none << kQtChooses;
    // The session type alone stands for Wayland here: WAYLAND_DISPLAY is not set, yet the answer
    // is the same as with it.
    QTest::newRow("Wayland session type and X")
        << QStringList{x, QStringLiteral("XDG_SESSION_TYPE=wayland")} << none << kThroughX;
    QTest::newRow("Wayland session type, no X")
        << QStringList{QStringLiteral("XDG_SESSION_TYPE=wayland")} << none << kQtChooses;
    QTest::newRow("X11 session type and X")
        << QStringList{x, QStringLiteral("XDG_SESSION_TYPE=x11")} << none << kQtChooses;
    // A session type of x11 does not cancel WAYLAND_DISPLAY: one sign of Wayland is enough.
    QTest::newRow("X11 session type, Wayland and X")
        << QStringList{x, wayland, QStringLiteral("XDG_SESSION_TYPE=x11")} << none << kThroughX;
    // Qt prefers Wayland even for an empty WAYLAND_DISPLAY; an empty DISPLAY is no X server.
    QTest::newRow("empty WAYLAND_DISPLAY and X")
        << QStringList{x, QStringLiteral("WAYLAND_DISPLAY=")} << none << kThroughX;
    // A check for the mere presence of DISPLAY would answer xcb;wayland here.
    QTest::newRow("Wayland and empty DISPLAY")
        << QStringList{wayland, QStringLiteral("DISPLAY=")} << none << kQtChooses;

    // The player's QT_QPA_PLATFORM.
    for (const char *platform : {"wayland", "xcb", "offscreen"}) {
        const QString variable = QStringLiteral("QT_QPA_PLATFORM=") + QLatin1String(platform);
        QTest::addRow("QT_QPA_PLATFORM=%s alone", platform)
            << QStringList{variable} << none << kQtChooses;
        QTest::addRow("QT_QPA_PLATFORM=%s, X only", platform)
            << QStringList{variable, x} << none << kQtChooses;
        QTest::addRow("QT_QPA_PLATFORM=%s, Wayland only", platform)
            << QStringList{variable, wayland} << none << kQtChooses;
        // Of the four sessions this is the telling one: without the variable the answer would be
        // kThroughX, while the other three expect kQtChooses in any case.
        QTest::addRow("QT_QPA_PLATFORM=%s, Wayland and X", platform)
            << both + QStringList{variable} << none << kQtChooses;
    }
    // Set but empty counts as unset, so the rule for the two sessions applies again.
    QTest::newRow("empty QT_QPA_PLATFORM, Wayland and X")
        << both + QStringList{QStringLiteral("QT_QPA_PLATFORM=")} << none << kThroughX;
    QTest::newRow("empty QT_QPA_PLATFORM alone")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=")} << none << kQtChooses;

    // The player's -platform: Qt reads the spaced form itself and leaves the other to us.
    const QStringList waylandArgument{QStringLiteral("-platform"), QStringLiteral("wayland")};
    // The function has to notice the option and then stay out of the way, since both sessions are
    // there and would give kThroughX without it.
    QTest::newRow("-platform wayland, Wayland and X") << both << waylandArgument << kQtChooses;
    QTest::newRow("--platform wayland, Wayland and X")
        << both << QStringList{QStringLiteral("--platform"), QStringLiteral("wayland")}
        << kQtChooses;
    QTest::newRow("-platform=wayland, Wayland and X")
        << both << QStringList{QStringLiteral("-platform=wayland")} << QStringLiteral("wayland");
    QTest::newRow("--platform=offscreen, neither")
        << none << QStringList{QStringLiteral("--platform=offscreen")}
        << QStringLiteral("offscreen");
    // This row and the next make the same choice in the two spellings: nothing is forced for the
    // spaced one, xcb is returned for the joined one.
    QTest::newRow("-platform xcb, Wayland only")
        << QStringList{wayland} << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")}
        << kQtChooses;
    QTest::newRow("-platform=xcb, Wayland only")
        << QStringList{wayland} << QStringList{QStringLiteral("-platform=xcb")}
        << QStringLiteral("xcb");
    // Both of the player's settings over both sessions: the command line wins, as in Qt.
    QTest::newRow("-platform=offscreen over QT_QPA_PLATFORM=wayland, Wayland and X")
        << both + QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")}
        << QStringList{QStringLiteral("-platform=offscreen")} << QStringLiteral("offscreen");
    QTest::newRow("-platform wayland with QT_QPA_PLATFORM=xcb, Wayland and X")
        << both + QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << waylandArgument
        << kQtChooses;

    // What is no choice of a platform.
    QTest::newRow("-platform= with nothing after it")
        << both << QStringList{QStringLiteral("-platform=")} << kThroughX;
    QTest::newRow("-platform as the last argument")
        << both << QStringList{QStringLiteral("-platform")} << kThroughX;
    // Matching on the beginning -platform alone would take this option, and the joined one below,
    // for a choice of platform.
    QTest::newRow("-platformtheme")
        << both << QStringList{QStringLiteral("-platformtheme"), QStringLiteral("gtk3")}
        << kThroughX;
    QTest::newRow("-platformtheme=gtk3")
        << both << QStringList{QStringLiteral("-platformtheme=gtk3")} << kThroughX;
    QTest::newRow("platform=offscreen, not an option")
        << both << QStringList{QStringLiteral("platform=offscreen")} << kThroughX;
    QTest::newRow("other options")
        << both
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                       QStringLiteral("-reverse")}
        << kThroughX;
}

void TestDisplayPlatform::decision()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    QProcessEnvironment env;
    for (const QString &entry : environment) {
        // The split is at the first equals sign, so DISPLAY= gives the name DISPLAY and an empty
        // value: equals is 7, left(7) is the name and mid(8) is empty.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        env.insert(entry.left(equals), entry.mid(equals + 1));
    }
    // The program's name comes first and is never read as an option, whatever it looks like.
    const QStringList commandLine = QStringList{QStringLiteral("-platform=offscreen")} + arguments;

    QCOMPARE(forcedDisplayPlatform(env, commandLine), expected);
}

QUORVANE_GUILESS_TEST_MAIN(TestDisplayPlatform)
#include "tst_displayplatform.moc"
