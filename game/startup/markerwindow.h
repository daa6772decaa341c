// markerwindow.h
#pragma once

#include <QWidget>

namespace quorvane {

class MarkerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MarkerWindow(QWidget *parent = nullptr);
};

} // namespace quorvane
