// services.h: what the windows need of the outside world, handed to them at construction so
// that tests can put temporary folders, fakes and loopback servers in its place.
#pragma once

#include "platform/filestore.h"
#include "platform/history.h"
#include "platform/messages.h"
#include "platform/network.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "platform/ticker.h"

#include <QDateTime>

#include <functional>
#include <memory>

namespace quorvane {

struct Services
{
    FileStore *files = nullptr;
    MessageBoxes *messages = nullptr;
    HttpFetcher *http = nullptr;
    Connectivity *connectivity = nullptr;
    DocumentOpener *opener = nullptr;
    Clipboard *clipboard = nullptr; // the text a player copies; none: nothing can be copied
    GameHistory *history = nullptr; // every ended game; none: nothing is recorded
    GamePaths paths;
    GameSettings settings;
    // A uniform generator seeded afresh from the clock, one per New Game.
    std::function<std::unique_ptr<UniformSource>()> newRandom;
    // The main window's one-second clock and the welcome window's hand-over; tests deliver
    // their ticks by hand.
    std::function<std::unique_ptr<Ticker>(int intervalMs)> newTicker;
    // The date and time now, for the day's game; the system's clock when not set.
    std::function<QDateTime()> now;
};

} // namespace quorvane
