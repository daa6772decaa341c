// keymap.cpp: what a key pressed in a guess cell does.
#include "entry/keymap.h"

namespace quorvane {

namespace {

// The native code of a main-row or keypad digit key, where the toolkit reports the symbol
// that the layout puts on the key instead of the digit.
int digitFromNative(quint32 scanCode, quint32 virtualKey)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(scanCode);
    if (virtualKey >= 0x31 && virtualKey <= 0x39) // VK_1..VK_9
        return int(virtualKey - 0x30);
    if (virtualKey >= 0x61 && virtualKey <= 0x69) // VK_NUMPAD1..VK_NUMPAD9
        return int(virtualKey - 0x60);
#elif defined(Q_OS_MACOS)
    Q_UNUSED(scanCode);
    Q_UNUSED(virtualKey);
#else
    Q_UNUSED(virtualKey);
    // X11 key codes of the evdev keyboard: 10..18 are the main-row keys 1..9.
    if (scanCode >= 10 && scanCode <= 18)
        return int(scanCode - 9);
#endif
    return 0;
}

} // namespace

CellKey cellKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                quint32 nativeVirtualKey)
{
    Q_UNUSED(modifiers); // a modifier held with a key never changes what the key does
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9)
        return {CellKey::Digit, qtKey - Qt::Key_0};
    if (qtKey == Qt::Key_Left)
        return {CellKey::Left, 0};
    if (qtKey == Qt::Key_Right)
        return {CellKey::Right, 0};
    // The digit key itself counts, not what the layout prints on it: Shift gives the symbol
    // on most layouts, and some (French AZERTY) give the symbol without Shift.
    if (const int d = digitFromNative(nativeScanCode, nativeVirtualKey))
        return {CellKey::Digit, d};
    return {};
}

} // namespace quorvane
