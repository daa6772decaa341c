// welcomewindow.cpp
#include "startup/welcomewindow.h"

namespace quorvane {

WelcomeWindow::WelcomeWindow(QWidget *parent) : QWidget(parent)
{}

} // namespace quorvane
