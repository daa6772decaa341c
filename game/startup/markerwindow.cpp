// markerwindow.cpp
#include "startup/markerwindow.h"

namespace quorvane {

MarkerWindow::MarkerWindow(QWidget *parent) : QWidget(parent)
{}

} // namespace quorvane
