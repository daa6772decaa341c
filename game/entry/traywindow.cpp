// traywindow.cpp
#include "entry/traywindow.h"

namespace quorvane {

TrayWindow::TrayWindow(QWidget *parent) : QWidget(parent)
{}

} // namespace quorvane
