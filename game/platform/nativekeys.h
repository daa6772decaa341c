// nativekeys.h: the digit keys as the window system reports them.
#pragma once

#include <QtGlobal>

namespace quorvane {

// The digit 1 to 9 of a main-row or keypad digit key, from its native codes, where the toolkit
// reports the symbol that the layout puts on the key instead of the digit; 0 for any other key.
int digitFromNativeKey(quint32 scanCode, quint32 virtualKey);

} // namespace quorvane
