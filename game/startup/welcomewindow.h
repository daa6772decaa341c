// welcomewindow.h
#pragma once

#include <QWidget>

namespace quorvane {

class WelcomeWindow : public QWidget
{
    Q_OBJECT
public:
    explicit WelcomeWindow(QWidget *parent = nullptr);
};

} // namespace quorvane
