// supportcommands.cpp: placeholder until the help and update commands land.
#include "startup/supportcommands.h"

namespace quorvane {

void openHelp(QWidget *, const Services &)
{}

void checkForUpdates(QWidget *, const Services &)
{}

} // namespace quorvane
