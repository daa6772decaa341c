// shell.h: running a document or a program without waiting for it, and the clipboard.
#pragma once

#include <QString>

namespace quorvane {

// Opens a document in the viewer the desktop associates with it. False when the desktop has
// nothing to open it with (no launcher, no viewer it knows of) or the path is not absolute.
class DocumentOpener
{
public:
    virtual ~DocumentOpener() = default;
    virtual bool open(const QString &absolutePath) = 0;
};

// Starts a program by its absolute path, detached, never through a shell and never looked
// up in PATH or the current directory.
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;
    virtual bool start(const QString &absolutePath) = 0;
};

// The desktop's clipboard, for the text a player pastes elsewhere.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
};

class ProcessLauncher : public ProgramLauncher
{
public:
    bool start(const QString &absolutePath) override;
};

} // namespace quorvane
