// traywindow.h
#pragma once

#include <QWidget>

namespace quorvane {

class TrayWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TrayWindow(QWidget *parent = nullptr);
};

} // namespace quorvane
