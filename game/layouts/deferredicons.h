// deferredicons.h: the style's toolbar extension icons, read when first drawn.
#pragma once

#include <QProxyStyle>

namespace quorvane {

// Every menu bar builds a hidden extension button with the style's "more" arrow. Reading
// that icon's files makes Qt ask each image plugin installed whether it can read them,
// loading them all (SVG, JPEG, ICO and what they link) into a game that never shows the
// button. This style hands out that icon unread; it is read, from the same files, the first
// time it is drawn. Everything else is the application's usual style.
class DeferredIconStyle : public QProxyStyle
{
public:
    // base: the style to forward to, owned by this one; nullptr for the desktop's default.
    explicit DeferredIconStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace quorvane
