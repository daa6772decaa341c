// desktop.cpp: message boxes, opening documents, the clipboard, and another copy's window.
#include "platform/desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

#ifdef Q_OS_WIN
#include <iterator>
#include <windows.h>
#else
#include <csignal>
#endif

namespace quorvane {

MessageBoxes::Answer QtMessageBoxes::ask(QWidget *parent, Icon icon, const QString &title,
                                         const QString &text, Buttons buttons)
{
    // The box lives on the stack and exec() blocks until it is answered, so the caller gets the
    // answer as a return value.
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter picks No unless the player moves to Yes, and dismissing the box with Escape also
        // returns No.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

bool DesktopOpener::open(const QString &absolutePath)
{
    const QFileInfo info(absolutePath);
    // A relative path such as "help.txt" is refused, not resolved against the working directory.
    if (!info.isAbsolute())
        return false;
    // fromLocalFile() keeps characters such as '#' part of the file name.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void DesktopClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

#ifdef Q_OS_WIN

namespace {

struct GameWindows
{
    DWORD pid = 0;
    HWND first = nullptr;  // the topmost shown window of the game
    HWND usable = nullptr; // the topmost that takes input and is no tool window
};

BOOL CALLBACK collectWindow(HWND window, LPARAM data)
{
    auto *found = reinterpret_cast<GameWindows *>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != found->pid || !IsWindowVisible(window))
        return TRUE;
    if (!found->first)
        found->first = window;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (IsWindowEnabled(window) && !(style & WS_EX_TOOLWINDOW)) {
        found->usable = window;
        return FALSE;
    }
    return TRUE;
}

// The process runs this very program: a process id left in the lock file by a game that died
// may since belong to anything else.
bool runsThisProgram(DWORD pid)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return false;
    wchar_t theirs[MAX_PATH * 2] = {};
    DWORD length = DWORD(std::size(theirs));
    const bool named = QueryFullProcessImageNameW(process, 0, theirs, &length);
    CloseHandle(process);
    wchar_t ours[MAX_PATH * 2] = {};
    if (!named || !GetModuleFileNameW(nullptr, ours, DWORD(std::size(ours))))
        return false;
    const auto fileName = [](const wchar_t *path) {
        return QFileInfo(QString::fromWCharArray(path)).fileName();
    };
    return fileName(theirs).compare(fileName(ours), Qt::CaseInsensitive) == 0;
}

} // namespace

bool bringGameForward(qint64 pid)
{
    if (pid <= 0 || DWORD(pid) == GetCurrentProcessId() || !runsThisProgram(DWORD(pid)))
        return false;
    GameWindows found;
    found.pid = DWORD(pid);
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&found));
    HWND window = found.usable ? found.usable : found.first;
    if (!window)
        return false;
    // A minimised game is a paused one; restoring it resumes it, as its taskbar button does.
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    // On top of the others, and then the one that takes the keys: this process is the one the
    // player just started, which Windows lets hand the foreground on.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(window);
    return true;
}

#else

bool bringGameForward(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), SIGUSR1) == 0;
}

#endif

} // namespace quorvane
