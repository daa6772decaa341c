// desktop.h: the platform services that need the desktop: message boxes, opening documents,
// the clipboard, and another copy's window.
#pragma once

#include "platform/messages.h"
#include "platform/shell.h"

#include <QtGlobal>

namespace quorvane {

class QtMessageBoxes : public MessageBoxes
{
public:
    Answer ask(QWidget *parent, Icon icon, const QString &title, const QString &text,
               Buttons buttons) override;
};

// QDesktopServices::openUrl on an absolute local path; the game does not wait for the viewer.
class DesktopOpener : public DocumentOpener
{
public:
    bool open(const QString &absolutePath) override;
};

// The desktop's clipboard (QGuiApplication::clipboard()).
class DesktopClipboard : public Clipboard
{
public:
    void setText(const QString &text) override;
};

// Brings forward the window of the running game with process id `pid` (the holder of its
// RunLock): on Linux the game is asked to do it (SIGUSR1, session.h); on Windows its window is
// restored when minimised and made the foreground window from here, as only the process the
// player just started may do. False when there is no such game to ask.
bool bringGameForward(qint64 pid);

} // namespace quorvane
