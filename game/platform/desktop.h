// desktop.h: the platform services that need the desktop: message boxes and opening documents.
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

} // namespace quorvane
