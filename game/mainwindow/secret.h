// secret.h: drawing the secret of four distinct digits 1..9.
#pragma once

#include "platform/random.h"
#include "state/gamestate.h"

namespace quorvane {

// Draws the four digits in turn and redraws each one that repeats an earlier digit, so every
// ordered arrangement of four distinct digits is equally likely.
Digits drawSecret(UniformSource &random);

// The digit floor(r * 9 + 1) for one draw, clamped to 1..9 against rounding at the top end.
qint16 digitFromUniform(float r);

} // namespace quorvane
