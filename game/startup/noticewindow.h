// noticewindow.h: the administrator notice `reqfrm`, shown when the start-up fails.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class NoticeWindow;
}

namespace quorvane {

class NoticeWindow : public QWidget
{
    Q_OBJECT

public:
    NoticeWindow();
    ~NoticeWindow() override;

private:
    std::unique_ptr<Ui::NoticeWindow> ui;
};

} // namespace quorvane
