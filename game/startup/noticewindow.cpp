// noticewindow.cpp: the administrator notice.
#include "startup/noticewindow.h"

#include "ui_noticewindow.h"

#include "layouts/classiccolours.h"
#include "layouts/layoutfonts.h"
#include "layouts/screen.h"
#include "layouts/windowicon.h"

namespace quorvane {

// Builds the fixed-size administrator notice, whose single button, the default one, closes the
// window and thereby deletes it.
NoticeWindow::NoticeWindow() : ui(std::make_unique<Ui::NoticeWindow>())
{
    ui->setupUi(this);
    applyLayoutFonts(this);
    applyClassicColours(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The size is frozen only after the layout and its fonts are applied.
    setFixedSize(size());
    // Needs a heap-allocated window; holders should keep a QPointer, as GameStart does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(builtInWindowIcon());
    ui->runsetp->setDefault(true);
    ui->runsetp->setFocus(Qt::OtherFocusReason);
    connect(ui->runsetp, &QPushButton::clicked, this, &QWidget::close);
    centreOnScreen(this);
}

NoticeWindow::~NoticeWindow() = default;

} // namespace quorvane
