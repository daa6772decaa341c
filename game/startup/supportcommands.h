// supportcommands.h: the "File" menu's two commands, "Help file" (F1) and
// "Check for updates..." (F2).
#pragma once

#include "platform/services.h"

class QWidget;

namespace quorvane {

// Opens the help document beside the executable, or says that it is missing. Makes the
// installation folder the current directory for the rest of the run.
void openHelp(QWidget *parent, const Services &services);

// Asks the maker's server for the newest version and tells the player the outcome. Blocks
// under the hourglass until the answer is in or the download gives up.
void checkForUpdates(QWidget *parent, const Services &services);

} // namespace quorvane
