// traywindow.h: the digit tray `slcttrayfrm`, the mouse route into the guess cells. A click
// moves the selection frame; a double click enters the digit into the cell that last had the
// focus in the main window's active row. From the keyboard, the arrows move the frame and
// Enter or Space does what a double click does.
#pragma once

#include "platform/paths.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class TrayWindow;
}

namespace quorvane {

class FramePlacement;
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

    // Showing the tray for the first time places it beside the main window.
    void setVisible(bool visible) override;

    PictureBox *square(int index) const { return m_squares[index]; }
    ShapeWidget *selectionFrame() const;

    // Gives the keyboard focus to the square the selection frame stands around.
    void focusSelected();

signals:
    void digitChosen(int digit);
    // Escape: the player goes back to the board.
    void backToBoard();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void select(int index);
    void squareKey(int index, QKeyEvent *event);
    QPoint besideMain(const QMargins &frame);
    QMargins mainFrame();

    std::unique_ptr<Ui::TrayWindow> ui;
    std::array<PictureBox *, kSquares> m_squares{};
    QPointer<QWidget> m_mainWindow;
    int m_selected = 0; // the square in the selection frame
    bool m_placed = false;
    FramePlacement *m_placement = nullptr;
    QMargins m_mainFrame;        // the main window's frame, as last seen
    bool m_refusesFocus = false; // from minimised until shown again
};

} // namespace quorvane
