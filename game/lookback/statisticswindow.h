// statisticswindow.h: the statistics window, the figures and charts of the game history.
#pragma once

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class StatisticsWindow;
}

namespace quorvane {

class GameHistory;
class OwnerPlacement;

// Shows the history as figures and charts, the day's games apart as well, "No games yet" for an
// empty history, that the history is in use when another process holds it, or, when the
// history cannot be read, says so and offers to start a new one. The history is read each time
// the window is shown, and by refresh(); never at construction.
class StatisticsWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Page { Figures, Empty, InUse, Newer, Unreadable };

    // The history must outlive the window. Given a parent, it opens centred over it.
    explicit StatisticsWindow(GameHistory &history, QWidget *parent = nullptr);
    ~StatisticsWindow() override;

    void setVisible(bool visible) override;

    // Reads the history again and shows what it holds, e.g. after a game ended while the
    // window was open.
    void refresh();

    // The date today, which the run of days won ends on; the local date unless told. Taken
    // each time the history is read.
    void setToday(std::function<QDate()> today);

    Page page() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startNewHistory();

    std::unique_ptr<Ui::StatisticsWindow> ui;
    GameHistory &m_history;
    std::function<QDate()> m_today;
    OwnerPlacement *m_placement = nullptr;
};

} // namespace quorvane
