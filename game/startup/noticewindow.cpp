// noticewindow.cpp
#include "startup/noticewindow.h"

namespace quorvane {

NoticeWindow::NoticeWindow(QWidget *parent) : QWidget(parent)
{}

} // namespace quorvane
