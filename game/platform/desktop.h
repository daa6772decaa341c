// desktop.h: the platform services that need the desktop: message boxes, opening documents and
// the clipboard.
#pragma once

#include "platform/messages.h"
#include "platform/shell.h"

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

} // namespace quorvane
