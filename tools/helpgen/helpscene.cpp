// helpscene.cpp: the help's example game on the real main window.
#include "helpscene.h"

#include "entry/traywindow.h"
#include "layouts/picturebox.h"
#include "layouts/shapewidget.h"
#include "lookback/reviewwindow.h"
#include "lookback/statisticswindow.h"
#include "mainwindow/mainwindow.h"
#include "platform/services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QThread>

#include <array>
#include <map>

namespace quorvane {

namespace {

// The game of the help's text, whose tips its table of the example explains.
constexpr std::array<int, 4> kSecret{3, 7, 1, 5};
struct PlayedRow
{
    std::array<int, 4> guess;
    const char *tips; // one letter per marker, as HelpScene::marker() takes them
};
constexpr std::array<PlayedRow, 3> kPlayed{{
    {{1, 2, 3, 4}, "RRNN"},
    {{3, 1, 5, 6}, "GRRN"},
    {{3, 5, 1, 7}, "GRGR"},
}};
// Some score earlier games left, with all three decimals showing.
const QByteArray kScoreFile = "12.34";
// The notes of the help's text on the tray after row 3, whose four digits are the secret's:
// digit 1 first.
constexpr std::array<TrayNote, 9> kNotes{
    TrayNote::InSecret, TrayNote::RuledOut, TrayNote::InSecret,
    TrayNote::RuledOut, TrayNote::InSecret, TrayNote::RuledOut,
    TrayNote::InSecret, TrayNote::RuledOut, TrayNote::RuledOut};

// Draws the secret: the value that the game turns into digit d is the middle of d's ninth.
class ExampleSecret : public UniformSource
{
public:
    float next() override
    {
        const int digit = kSecret.at(m_next);
        m_next = (m_next + 1) % kSecret.size();
        return (float(digit) - 0.5f) / 9.0f;
    }

private:
    std::size_t m_next = 0;
};

// The game's clock, stopped in time: the picture shows a game at its start, whenever it is
// built.
class StillClock : public Ticker
{
public:
    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

private:
    bool m_active = false;
};

// A history that only shows the games it was made with.
class ShownHistory : public GameHistory
{
public:
    bool record(const GameRecord &) override { return false; }
    HistoryRead readAll() override { return {HistoryRead::Status::Read, m_games}; }
    bool startNew() override { return false; }

protected:
    QList<GameRecord> m_games;
};

// The history the statistics picture shows: a player's first twenty games over a week, most of
// them won, the score climbing. The second game of each day is the day's, the last four are
// played in hard mode, and two wins took help.
class ExampleHistory : public ShownHistory
{
public:
    // The run of days ends on the last day played, whenever the help is built.
    static QDate today() { return QDate(2026, 3, 8); }

    ExampleHistory()
    {
        const QDateTime first(QDate(2026, 3, 2), QTime(19, 30), Qt::UTC);
        // The row of each game, 0 for one given up.
        const std::array<int, 20> rows{5, 0, 6, 4, 7, 4, 3, 5, 0, 4, 5, 3, 4, 6, 3, 4, 2, 5, 4, 3};
        double score = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            GameRecord game;
            game.started = first.addDays(qint64(i / 3)).addSecs(qint64(i % 3) * 900);
            if (i % 3 == 1)
                game.day = game.started.date();
            game.hardMode = i >= 16;
            if (i == 5)
                game.help << HelpUse{2, HelpKind::Hint};
            if (i == 11)
                game.help << HelpUse{1, HelpKind::Count};
            game.seconds = 60 + qint64(i * 37 % 200);
            game.rowsUsed = rows[i] ? rows[i] : 3;
            game.outcome = rows[i] ? GameOutcome::Won : GameOutcome::GaveUp;
            game.scoreChange = (rows[i] ? 7 - rows[i] : -4) + 0.25 - game.seconds * 0.001;
            score += game.scoreChange;
            game.scoreAfter = score;
            m_games << game;
        }
    }
};

// The history the review picture shows: the example game, won in row 4 with the secret.
class ExampleReviewHistory : public ShownHistory
{
public:
    ExampleReviewHistory()
    {
        GameRecord game;
        game.started = QDateTime(QDate(2026, 3, 9), QTime(20, 15), Qt::UTC);
        game.seconds = 142;
        game.outcome = GameOutcome::Won;
        game.rowsKept = true;
        const Digits secret{kSecret[0], kSecret[1], kSecret[2], kSecret[3]};
        game.secret = secret;
        for (const PlayedRow &played : kPlayed) {
            const auto &g = played.guess;
            const Digits guess{qint16(g[0]), qint16(g[1]), qint16(g[2]), qint16(g[3])};
            game.rows << PlayedGuess{guess, evaluateRow(secret, guess)};
        }
        game.rows << PlayedGuess{secret, evaluateRow(secret, secret)};
        game.rowsUsed = int(game.rows.size());
        game.scoreChange = 3.25 - 0.142;
        game.scoreAfter = 12.34 + game.scoreChange;
        m_games << game;
    }
};

// The review picture shows the Copy result button, which only a review that can copy has.
class UnusedClipboard : public Clipboard
{
public:
    void setText(const QString &) override {}
};

// A key pressed and released, as the keyboard delivers it.
void press(QWidget *widget, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// A digit key in a cell.
void type(QWidget *cell, int digit)
{
    press(cell, Qt::Key(Qt::Key_0 + digit), QString::number(digit));
}

} // namespace

MessageBoxes::Answer HelpScene::Boxes::ask(QWidget *, Icon, const QString &title,
                                           const QString &text, Buttons buttons)
{
    shown << title + QStringLiteral(": ") + text;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

HelpScene::HelpScene(const QString &install)
{
    const GamePaths paths{m_documents.path(), install, {}};
    m_files.replace(paths.scoreFile(), kScoreFile);

    Services services;
    services.files = &m_files;
    services.messages = &m_boxes;
    services.paths = paths;
    services.newRandom = [] { return std::make_unique<ExampleSecret>(); };
    services.newTicker = [](int) { return std::make_unique<StillClock>(); };
    m_window = std::make_unique<MainWindow>(services);
    play();
    check();
}

HelpScene::~HelpScene() = default;

void HelpScene::play()
{
    m_window->load();
    m_window->show();
    m_window->newGame();
    for (std::size_t row = 0; row < kPlayed.size(); ++row) {
        for (int i = 0; i < 4; ++i)
            type(m_window->cell(int(row), i), kPlayed.at(row).guess.at(std::size_t(i)));
        m_window->rowButton(int(row))->click();
    }
    // What the windows post to themselves (layouts, the tray's placing) is done before anyone
    // looks, as the event loop would have done it.
    QCoreApplication::processEvents();
}

// The tips are read from the markers as shown, not from the rules: the picture must say what
// the help's table of the example says.
void HelpScene::check()
{
    for (const QString &box : m_boxes.shown)
        m_problems << QStringLiteral("a message box: ") + box;

    const int open = int(kPlayed.size());
    for (int row = 0; row <= open; ++row) {
        if (m_window->rowButton(row)->isEnabled() != (row == open))
            m_problems << QStringLiteral("row %1 is %2")
                              .arg(row + 1)
                              .arg(row == open ? QStringLiteral("not open")
                                               : QStringLiteral("open"));
    }

    std::map<char, QImage> shown{{'N', grabbed(m_window->marker(open, 0))}};
    for (int row = 0; row < open; ++row) {
        for (int i = 0; i < 4; ++i) {
            const char tip = kPlayed.at(std::size_t(row)).tips[i];
            const QImage marker = grabbed(m_window->marker(row, i));
            const auto known = shown.try_emplace(tip, marker).first;
            bool right = known->second == marker;
            for (const auto &[other, image] : shown)
                right &= other == tip || image != marker;
            if (!right)
                m_problems << QStringLiteral("marker %1 of row %2 does not show the tip %3")
                                  .arg(i + 1)
                                  .arg(row + 1)
                                  .arg(QLatin1Char(tip));
        }
    }
}

QWidget *HelpScene::marker(char tip) const
{
    for (std::size_t row = 0; row < kPlayed.size(); ++row)
        for (int i = 0; i < 4; ++i)
            if (kPlayed.at(row).tips[i] == tip)
                return m_window->marker(int(row), i);
    return nullptr;
}

HelpScene &HelpScene::withShapes()
{
    if (auto *shapes = m_window->findChild<QAction *>(QStringLiteral("shapes")))
        shapes->setChecked(true);
    return *this;
}

// N on a tray's digit moves its note on, as the player does it; the digits are noted last to
// first, so that the frame ends on digit 1 as it stands in the plain tray's picture.
HelpScene &HelpScene::withNotes()
{
    TrayWindow *tray = m_window->tray();
    for (int digit = TrayWindow::kSquares; digit >= 1; --digit) {
        const TrayNote wanted = kNotes.at(std::size_t(digit - 1));
        for (int tries = 0; tries < 3 && tray->note(digit) != wanted; ++tries)
            press(tray->square(digit - 1), Qt::Key_N, QStringLiteral("n"));
    }
    return *this;
}

QWidget *HelpScene::keep(std::unique_ptr<QWidget> window)
{
    m_kept.push_back(std::move(window));
    return m_kept.back().get();
}

const std::vector<HelpPicture> &helpPictures()
{
    static const std::vector<HelpPicture> pictures{
        {"main-window", [](HelpScene &scene) -> QWidget * { return &scene.mainWindow(); }},
        {"tray", [](HelpScene &scene) -> QWidget * { return scene.mainWindow().tray(); }},
        {"marker-green", [](HelpScene &scene) { return scene.marker('G'); }},
        {"marker-red", [](HelpScene &scene) { return scene.marker('R'); }},
        {"marker-blank", [](HelpScene &scene) { return scene.marker('N'); }},
        {"statistics",
         [](HelpScene &scene) -> QWidget * {
             static ExampleHistory history;
             auto window = std::make_unique<StatisticsWindow>(history);
             window->setToday(&ExampleHistory::today);
             return scene.keep(std::move(window));
         }},
        {"review",
         [](HelpScene &scene) -> QWidget * {
             static ExampleReviewHistory history;
             static UnusedClipboard clipboard;
             // Every figure in, the same however busy the machine building the help is: without
             // time to search, what the shipped strategy knows and the quick strategy's figures.
             auto window = std::make_unique<ReviewWindow>(history);
             window->setAnalysisBudget(0);
             window->setClipboard(&clipboard);
             ReviewWindow *review = window.get();
             scene.keep(std::move(window));
             review->show();
             while (!review->figuresReady()) {
                 QCoreApplication::processEvents();
                 QThread::msleep(5);
             }
             return review;
         }},
        // The tray again with the player's notes: after the plain tray, as notes change it.
        {"tray-notes",
         [](HelpScene &scene) -> QWidget * { return scene.withNotes().mainWindow().tray(); }},
        // The markers again, as File > Markers with shapes shows them: the last pictures, as
        // the window changes for them.
        {"marker-green-shapes", [](HelpScene &scene) { return scene.withShapes().marker('G'); }},
        {"marker-red-shapes", [](HelpScene &scene) { return scene.withShapes().marker('R'); }},
        {"marker-blank-shapes", [](HelpScene &scene) { return scene.withShapes().marker('N'); }},
    };
    return pictures;
}

QImage grabbed(QWidget *widget)
{
    if (!widget)
        return {};
    if (widget->isWindow()) {
        if (!widget->isVisible()) {
            widget->show();
            // What showing posts (a new text's layout) is done before the picture is taken,
            // as the event loop would do it before the window is painted.
            QCoreApplication::processEvents();
        }
        return widget->grab().toImage();
    }
    // A control alone, without the window's colour around it: the help shows it on paper.
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QByteArray helpScreenPlatform(const QString &folder, int scale)
{
    QFile screen(QDir(folder).filePath(QStringLiteral("screen.json")));
    if (!screen.open(QIODevice::WriteOnly) ||
        screen.write(QStringLiteral(R"({"screens": [{"name": "help", "x": 0, "y": 0,
            "width": %1, "height": %2, "logicalDpi": 96, "dpr": 1}]})")
                         .arg(1920 * scale)
                         .arg(1200 * scale)
                         .toUtf8()) < 0)
        return {};
    return "offscreen:configfile=" + screen.fileName().toLocal8Bit();
}

} // namespace quorvane
