// mainwindow.cpp
#include "mainwindow/mainwindow.h"

namespace quorvane {

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{}

} // namespace quorvane
