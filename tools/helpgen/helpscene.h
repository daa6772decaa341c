// helpscene.h: the game the help document's pictures show, played on the real windows, and the
// table of pictures grabbed from it.
#pragma once

#include "platform/filestore.h"
#include "platform/messages.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class QWidget;

namespace quorvane {

class MainWindow;

// The example of the help's text: the secret 3 7 1 5, three rows played, row 4 open. Built
// with the game's own main window over a temporary documents folder, with a clock that never
// ticks and no network, so that every run shows the very same windows.
class HelpScene
{
public:
    // `install` is the folder the game's pictures are installed in (it holds numpic/); nothing
    // is written there.
    explicit HelpScene(const QString &install);
    ~HelpScene();

    // What went otherwise than the help's text says: a message box, a row that was not
    // submitted, tips other than those of the example. Empty when the scene is as described.
    QStringList problems() const { return m_problems; }

    MainWindow &mainWindow() { return *m_window; }
    // The first marker of the played rows that shows the tip: 'G' a right digit in its place,
    // 'R' a right digit elsewhere, 'N' none.
    QWidget *marker(char tip) const;
    // The main window with File > Markers with shapes checked.
    HelpScene &withShapes();
    // The tray with the notes of the help's text on its digits.
    HelpScene &withNotes();
    // A window of its own for a picture, kept for the life of the scene.
    QWidget *keep(std::unique_ptr<QWidget> window);

private:
    class Boxes : public MessageBoxes
    {
    public:
        Answer ask(QWidget *parent, Icon icon, const QString &title, const QString &text,
                   Buttons buttons) override;
        QStringList shown;
    };

    void play();
    void check();

    QTemporaryDir m_documents;
    DiskFileStore m_files;
    Boxes m_boxes;
    std::unique_ptr<MainWindow> m_window;
    std::vector<std::unique_ptr<QWidget>> m_kept;
    QStringList m_problems;
};

// One picture of the help document: the name its HTML gives it, without ".png", and the widget
// of the scene it is grabbed from.
struct HelpPicture
{
    const char *name;
    QWidget *(*widget)(HelpScene &scene);
};

// Every picture of the help document. Another window's picture is one more entry.
const std::vector<HelpPicture> &helpPictures();

// The widget as it is on screen, at the device pixel ratio of its screen: a window whole (shown
// first if need be), a control without the window's background around it.
QImage grabbed(QWidget *widget);

// The offscreen platform (a QT_QPA_PLATFORM value) the help's windows are grabbed on: one
// screen of 1920 x 1200 of the window system's pixels at `scale`, described in a file written
// into `folder`. Empty when the file cannot be written.
QByteArray helpScreenPlatform(const QString &folder, int scale);

} // namespace quorvane
