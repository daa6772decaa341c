// markerwindow.h: the hidden window `tempfrm`, loaded for the whole run; its closing at the
// end of the run records in the open marker that the game is closed.
#pragma once

#include "platform/filestore.h"
#include "platform/paths.h"

#include <QWidget>

#include <memory>

namespace Ui {
class MarkerWindow;
}

namespace quorvane {

class MarkerWindow : public QWidget
{
    Q_OBJECT

public:
    MarkerWindow(FileStore &files, const GamePaths &paths);
    ~MarkerWindow() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::MarkerWindow> ui;
    FileStore &m_files;
    GamePaths m_paths;
    bool m_closed = false;
};

} // namespace quorvane
