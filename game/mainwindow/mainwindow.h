// mainwindow.h: the game's main window `telmGame_1`: the board, New Game, the clock and the
// score, submitting rows, giving up, and the close path that ends the program.
//
// The order of events in one game: New Game resets the board, draws the secret, opens row 1,
// shows the tray and starts the clock. Keys in a cell and double clicks in the tray fill the
// active row. The row's Ok button questions repeated digits, has the round evaluate the row
// (markers, and on a win the score and the end of the game), then shows the next row. The
// tenth row without a win, or Give up, ends the game too. Closing the window during a game
// costs four points. The round (round.h) decides all of it; the window shows its answers in
// one place, showRound().
#pragma once

#include "layouts/shapewidget.h"
#include "mainwindow/gamerecords.h"
#include "mainwindow/round.h"
#include "mainwindow/scorefile.h"
#include "platform/services.h"
#include "state/gamestate.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <memory>

class QPushButton;

namespace Ui {
class MainWindow;
}

namespace quorvane {

class PictureBox;
class PlayHelpCommands;
class ReviewWindow;
class StatisticsWindow;
class TrayWindow;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const Services &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The window's load: reads the score file and shows the score and the version. A failure
    // is reported and the window can still be played.
    void load();

    // Windows that the close path closes after the tray: the welcome window, then the hidden
    // marker window, whose closing records that the game is closed.
    void setCompanions(QWidget *welcome, QWidget *markerWindow);

    GameState &state() { return m_state; }
    const GameState &state() const { return m_state; }
    TrayWindow *tray() const;
    Ticker &clock() { return *m_clock; }

    // The board's controls, by 0-based row and index.
    PictureBox *cell(int row, int index) const { return m_cells[row][index]; }
    ShapeWidget *marker(int row, int index) const { return m_markers[row][index]; }
    QPushButton *rowButton(int row) const { return m_rowButtons[row]; }
    PictureBox *secretTile(int index) const { return m_secretTiles[index]; }

    // The game's commands, as the buttons and the clock run them.
    void newGame();
    void todaysGame();
    void copyResult();
    void showPossibleSecrets();
    void giveHint();
    void setHardMode(bool on);
    void submitRow();
    void clockTick();
    void pause();
    void giveUp();
    void showStatistics();
    void showReview();

    void showScore();
    // Writes the score file; a score that could not be written is reported to the player
    // here, with the reason, and the file keeps the score it had.
    WriteResult saveScore();

    QColor backgroundColour() const { return m_background; }
    bool showsWinPicture() const { return !m_backgroundPicture.isNull(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Thrown inside New Game when an installed picture cannot be loaded.
    struct MissingFile
    {
    };

    void startGame(const std::optional<QDate> &day);
    void resetBoard();
    void showRound(const RoundUpdate &update);
    void showRow(const RowOutcome &row, const QString &spoken);
    void endGame(GameOutcome outcome, const RoundUpdate &update, const QString &spoken);
    bool recordGame();
    void tellNotRecorded();
    void levelScoreWithHistory();
    void updateReviewItem();
    void updateGameItems();
    void shwSecret();
    void windowStateChanged(bool wasMinimized);
    void windowExposed(bool exposed);
    void closeTray();
    TrayWindow *ensureTray();
    void requestServerPicture();

    void cellFocused(int row, int index);
    void cellKey(int row, int index, QKeyEvent *event);
    bool enterDigit(int row, int index, int digit);
    void trayDigit(int digit);
    void focusCell(int row, int index);

    QPixmap pictureOrThrow(const QString &path) const;
    std::optional<QPixmap> picture(const QString &path) const;
    void setBackground(QColor colour, const QPixmap &picture = {});
    void describeCell(int row, int index, int digit);
    void describeSecretTile(int index, int digit);
    void paintMarker(int row, int index, Marker marker);
    void setMarkerShapes(bool on);
    void showMarkerShapes();
    void goToTray();
    void reportSettingNotStored(const WriteResult &result);

    Services m_services;
    GameState m_state;
    Round m_round{m_state};
    std::unique_ptr<Ui::MainWindow> ui;
    std::unique_ptr<Ticker> m_clock; // tmr_1
    QPointer<TrayWindow> m_tray;
    QPointer<StatisticsWindow> m_statistics;
    QPointer<ReviewWindow> m_review;
    QPointer<QWidget> m_welcome;
    QPointer<QWidget> m_markerWindow;
    bool m_closing = false;
    ScoreFile m_scoreFile;
    GameRecords m_records;
    std::unique_ptr<PlayHelpCommands> m_playHelp;
    bool m_hardMode = false;                // for the games started from now on
    bool m_offScreenWhileMinimized = false; // taken off by the window manager since minimised

    std::array<std::array<PictureBox *, kCells>, kBoardRows> m_cells{};
    std::array<std::array<ShapeWidget *, kCells>, kBoardRows> m_markers{};
    std::array<std::array<Marker, kCells>, kBoardRows> m_markerKinds{}; // what each one shows
    bool m_markerShapes = false;
    std::array<QPushButton *, kBoardRows> m_rowButtons{};
    std::array<PictureBox *, kCells> m_secretTiles{};
    QColor m_background;
    QPixmap m_backgroundPicture;
};

} // namespace quorvane
