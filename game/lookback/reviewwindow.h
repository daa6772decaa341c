// reviewwindow.h: the review window: an ended game row by row, with the coach's figures.
#pragma once

#include "state/gamerecord.h"

#include <QList>
#include <QWidget>

#include <memory>

namespace Ui {
class ReviewWindow;
}

namespace quorvane {

class Clipboard;
class OwnerPlacement;
class Coach;
class GameHistory;
class ReviewAnalysis;
struct ReviewedVerdict;

// Shows the newest recorded game when shown, and older and newer ones on request. The history
// is read each time the window is shown, and by refresh(); the coach exists only while the
// window is visible, so that a closed review holds none of its tables. A game shows at once;
// the coach's rows to expect fill in row by row as they are worked out, each once. Given a
// clipboard, "Copy result" puts the text to share of the game shown on it.
class ReviewWindow : public QWidget
{
    Q_OBJECT

public:
    // Rows: the game's rows; Message: a game without rows, or a history that cannot be read
    // or is in use.
    enum class Page { Rows, Message };

    // The history must outlive the window.
    // Given a parent, it opens centred over it.
    explicit ReviewWindow(GameHistory &history, QWidget *parent = nullptr);
    ~ReviewWindow() override;

    void setVisible(bool visible) override;

    // Reads the history again and shows its newest game.
    void refresh();
    void showOlder();
    void showNewer();

    // The markers as the board draws them: with shapes or plain; the text copied draws them
    // the same way.
    void setMarkerShapes(bool shapes);

    // Where "Copy result" puts the text to share; none (the default) hides the button. It must
    // outlive the window.
    void setClipboard(Clipboard *clipboard);
    // Puts the text to share of the game shown on the clipboard, if it can be copied.
    void copyResult();

    Page page() const;
    // The game shown, 0 for the newest; -1 when none is.
    int shownGame() const;
    bool holdsCoach() const;
    // Whether every figure of the game shown is in.
    bool figuresReady() const;
    // The time the coach has for a game's rows to expect, for the games shown from now on;
    // ReviewAnalysis::kBudgetMs unless told. Beyond it a figure shows as not proven.
    void setAnalysisBudget(int milliseconds) { m_budgetMs = milliseconds; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showGame();
    void showMessage(const QString &outcome, const QString &date, const QString &message);
    void showVerdict(int row, const ReviewedVerdict &verdict);
    void showProgress(const QString &text);
    void showHelpElsewhere(const QString &text);
    void updateCopyButton();
    void fitTable();

    std::unique_ptr<Ui::ReviewWindow> ui;
    GameHistory &m_history;
    QList<GameRecord> m_games; // oldest first
    int m_shown = -1;          // index into m_games
    bool m_markerShapes = false;
    Clipboard *m_clipboard = nullptr;
    std::unique_ptr<Coach> m_coach;
    std::unique_ptr<ReviewAnalysis> m_analysis;
    int m_budgetMs;
    OwnerPlacement *m_placement = nullptr;
    bool m_fitted = false; // sized to what it shows since it was opened
    QSize m_fittedSize;
};

} // namespace quorvane
