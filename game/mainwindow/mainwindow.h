// mainwindow.h
#pragma once

#include <QMainWindow>

namespace quorvane {

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};

} // namespace quorvane
