// traywindow.h: the digit tray `slcttrayfrm`, the mouse route into the guess cells. A click
// moves the selection frame; a double click enters the digit into the cell that last had the
// focus in the main window's active row.
#pragma once

#include "platform/paths.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class TrayWindow;
}

namespace quorvane {

class PictureBox;
class ShapeWidget;

class TrayWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSquares = 9;

    // Loads the nine pictures. When first shown, the tray places itself left of the main window,
    // its right edge on the main window's left edge: only then is the main window's frame
    // known. The tray has no owner: `mainWindow` is only measured.
    TrayWindow(const GamePaths &paths, QWidget *mainWindow);
    ~TrayWindow() override;

    PictureBox *square(int index) const { return m_squares[index]; }
    ShapeWidget *selectionFrame() const;

signals:
    void digitChosen(int digit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void select(int index);
    void place();

    std::unique_ptr<Ui::TrayWindow> ui;
    std::array<PictureBox *, kSquares> m_squares{};
    QPointer<QWidget> m_mainWindow;
    bool m_placed = false;
    bool m_placing = false; // placed before the window manager framed it
};

} // namespace quorvane
