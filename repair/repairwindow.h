// repairwindow.h: the repair tool's window and its one-click repair sequence.
#pragma once

#include "platform/filestore.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/shell.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

namespace Ui {
class RepairWindow;
}

namespace quorvane {

class RepairWindow : public QWidget
{
    Q_OBJECT
public:
    // Long enough for the player to see the label travel, short enough not to be a nuisance.
    static constexpr std::chrono::milliseconds kSlideDuration{1500};
    static constexpr std::chrono::milliseconds kCloseDelay{1000};

    // Its boxes are the desktop's own.
    RepairWindow(FileStore &files, ProgramLauncher &launcher, GamePaths paths,
                 std::chrono::milliseconds slideDuration = kSlideDuration,
                 QWidget *parent = nullptr);
    RepairWindow(FileStore &files, ProgramLauncher &launcher, MessageBoxes &messages,
                 GamePaths paths, std::chrono::milliseconds slideDuration = kSlideDuration,
                 QWidget *parent = nullptr);
    ~RepairWindow() override;

signals:
    // The marker and the game have been seen to and the closing timer runs.
    void repairFinished();
    // The window has closed and the tool ends. Qt never quits the application when a tool
    // window closes, so the program quits on this instead.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Stage { Waiting, Repairing, Closing };

    void startRepair();
    void finishRepair();
    void placeLabel(double twips);
    void closeAfterDelay();
    bool gameIsRunning() const;
    void leaveTheRunningGameAlone();

    std::unique_ptr<Ui::RepairWindow> ui;
    QTimer tmr;
    FileStore &m_files;
    ProgramLauncher &m_launcher;
    MessageBoxes &m_messages;
    GamePaths m_paths;
    std::chrono::milliseconds m_slideDuration;
    Stage m_stage = Stage::Waiting;
};

} // namespace quorvane
