// markerwindow.cpp: the hidden window that clears the open marker when the game closes.
#include "startup/markerwindow.h"

#include "ui_markerwindow.h"

#include "startup/openmarker.h"

#include <QCloseEvent>

namespace quorvane {

MarkerWindow::MarkerWindow(FileStore &files, const GamePaths &paths)
    : ui(std::make_unique<Ui::MarkerWindow>()), m_files(files), m_paths(paths)
{
    ui->setupUi(this);
    // Never shown: it has no frame, no caption and no taskbar button.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

MarkerWindow::~MarkerWindow() = default;

void MarkerWindow::closeEvent(QCloseEvent *event)
{
    // The close is never refused; a marker that cannot be written keeps its old value.
    event->accept();
    if (m_closed)
        return;
    m_closed = true;
    closeMarker(m_files, m_paths);
}

} // namespace quorvane
