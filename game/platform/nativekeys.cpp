// nativekeys.cpp: the digit keys as the window system reports them.
#include "platform/nativekeys.h"

namespace quorvane {

int digitFromNativeKey(quint32 scanCode, quint32 virtualKey)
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

} // namespace quorvane
