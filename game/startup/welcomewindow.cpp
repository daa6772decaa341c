// welcomewindow.cpp: the welcome window.
#include "startup/welcomewindow.h"

#include "ui_welcomewindow.h"

#include "layouts/classiccolours.h"
#include "layouts/layoutfonts.h"
#include "layouts/screen.h"

namespace quorvane {

WelcomeWindow::WelcomeWindow(const QString &contactEmail, std::unique_ptr<Ticker> timer)
    : ui(std::make_unique<Ui::WelcomeWindow>()), m_timer(std::move(timer))
{
    ui->setupUi(this);
    applyLayoutFonts(this, LanguageFace::Desktop);
    applyClassicColours(this);
    // No caption and no title-bar buttons, no taskbar button.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Pins whatever size the window has by now, so it must follow setupUi.
    setFixedSize(size());
    ui->wbad->setText(tr("Email : %1").arg(contactEmail));
    connect(m_timer.get(), &Ticker::tick, this, [this] {
        // Stopped before the signal goes out, so a ticker that repeats asks for the hand-over only
        // once.
        m_timer->stop();
        emit handOverDue();
    });
    m_timer->start();
    centreOnScreen(this);
}

// Defaulted here, where Ui::WelcomeWindow is complete; the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
WelcomeWindow::~WelcomeWindow() = default;

} // namespace quorvane
