// quietlabel.h: labels whose text changes every second, read by a screen reader when the
// player comes to them but never announced at each change.
#pragma once

class QLabel;

namespace quorvane {

// From now on the label's accessible name is its current text, read when asked for, and a new
// text raises no accessibility event: the clock and the score change every second, and a
// screen reader would otherwise speak them every second.
void makeQuiet(QLabel *label);

} // namespace quorvane
