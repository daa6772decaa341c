// traywindow.h: the digit tray `slcttrayfrm`, the mouse route into the guess cells. A click
// moves the selection frame; a double click enters the digit into the cell that last had the
// focus in the main window's active row. From the keyboard, the arrows move the frame and
// Enter or Space does what a double click does. A right click, or N or the menu key, moves the
// digit's note on: ruled out, in the secret, none.
#pragma once

#include "entry/traynotes.h"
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
class NoteMark;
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

    // The player's note on a digit (1 to 9).
    TrayNote note(int digit) const { return m_notes.note(digit); }
    // Takes every note off: a new game starts with none.
    void clearNotes();

signals:
    void digitChosen(int digit);
    // Escape: the player goes back to the board.
    void backToBoard();
    // The player moved a digit's note on (clearing the notes says nothing).
    void noteChanged(int digit, quorvane::TrayNote note);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void select(int index);
    void squareKey(int index, QKeyEvent *event);
    // What asked for a note's next step: the window system sends a context-menu event along
    // with a right press and, on some platforms, with the menu key.
    enum class NoteRequest { None, RightPress, MouseMenu, MenuKey, KeyboardMenu };
    bool squareEvent(int index, QEvent *event);
    void noteRequest(int index, NoteRequest request, NoteRequest twin);
    void cycleNote(int index);
    void showNote(int index);
    QPoint besideMain(const QMargins &frame);
    QMargins mainFrame();

    std::unique_ptr<Ui::TrayWindow> ui;
    std::array<PictureBox *, kSquares> m_squares{};
    std::array<NoteMark *, kSquares> m_marks{};
    TrayNotes m_notes;
    // The request that moved a note last, while its twin may still come.
    NoteRequest m_lastRequest = NoteRequest::None;
    int m_lastRequestSquare = -1;
    QPointer<QWidget> m_mainWindow;
    int m_selected = 0; // the square in the selection frame
    bool m_placed = false;
    FramePlacement *m_placement = nullptr;
    QMargins m_mainFrame;        // the main window's frame, as last seen
    bool m_refusesFocus = false; // from minimised until shown again
};

} // namespace quorvane
