// noticewindow.h
#pragma once

#include <QWidget>

namespace quorvane {

class NoticeWindow : public QWidget
{
    Q_OBJECT
public:
    explicit NoticeWindow(QWidget *parent = nullptr);
};

} // namespace quorvane
