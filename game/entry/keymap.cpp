// keymap.cpp: what a key pressed in a guess cell does.
#include "entry/keymap.h"

#include "platform/nativekeys.h"

namespace quorvane {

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
    if (const int d = digitFromNativeKey(nativeScanCode, nativeVirtualKey))
        return {CellKey::Digit, d};
    return {};
}

} // namespace quorvane
