// keymap.h: what a key pressed in a guess cell does.
#pragma once

#include <Qt>

namespace quorvane {

struct CellKey
{
    enum Kind { Ignore, Digit, Left, Right };
    Kind kind = Ignore;
    int digit = 0; // 1..9 for Digit
};

// Digit keys 1 to 9 of the main keyboard and of the keypad enter their digit, whatever
// modifiers are held; Left and Right (also keypad 4 and 6 with NumLock off) move the focus;
// every other key does nothing. The native key identifies a main-row digit key that the
// toolkit reports as a symbol (shifted, or on layouts such as AZERTY even unshifted).
CellKey cellKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                quint32 nativeVirtualKey);

} // namespace quorvane
