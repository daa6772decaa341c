// welcomewindow.h: the welcome window `welscrn`, shown for 2.5 seconds at start.
#pragma once

#include "platform/ticker.h"

#include <QWidget>

#include <memory>

namespace Ui {
class WelcomeWindow;
}

namespace quorvane {

class WelcomeWindow : public QWidget
{
    Q_OBJECT

public:
    // `timer` is Timer1, already running; its first tick asks for the hand-over.
    WelcomeWindow(const QString &contactEmail, std::unique_ptr<Ticker> timer);
    ~WelcomeWindow() override;

    Ticker &timer() { return *m_timer; }

signals:
    void handOverDue();

private:
    std::unique_ptr<Ui::WelcomeWindow> ui;
    std::unique_ptr<Ticker> m_timer;
};

} // namespace quorvane
