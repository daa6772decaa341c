// classiccolours.cpp: the light system colours the layouts were drawn against.
#include "layouts/classiccolours.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quorvane {

QPalette classicPalette()
{
    struct Role
    {
        QPalette::ColorRole role;
        QRgb normal;   // active and inactive windows
        QRgb disabled; // disabled controls
    };
    // Qt's own light palette, which the default desktop gives and the layouts were checked
    // against, with a disabled text dark enough to read on a button.
    static constexpr Role kRoles[] = {
        {QPalette::WindowText, 0xff000000, 0xff666666},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xff666666},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xff666666},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    QPalette palette;
    for (const Role &r : kRoles) {
        palette.setColor(QPalette::Active, r.role, QColor::fromRgba(r.normal));
        palette.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.normal));
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return palette;
}

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastOf(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QPalette menuPalette(const QPalette &desktop)
{
    // What the box is drawn on, and in: the menu's field, and the window colour darkened.
    const QColor field = desktop.color(QPalette::Base).lighter(108);
    const auto outline = [](const QColor &window) { return window.darker(140); };
    constexpr double kEnough = 3.2; // 3:1, with room for rounding
    QColor window = desktop.color(QPalette::Window);
    if (contrastOf(outline(window), field) < kEnough) {
        // Greys away from the field until the outline stands out: darker on a light menu,
        // lighter on a dark one.
        const bool lightField = luminance(field) > 0.18;
        for (int step = 0; step <= 255; step += 5) {
            const int v = lightField ? 0xc0 - step : 0x80 + step;
            if (v < 0 || v > 255)
                break;
            window = QColor(v, v, v);
            if (contrastOf(outline(window), field) >= kEnough)
                break;
        }
    }
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, window);
    return palette;
}

void applyClassicColours(QWidget *window)
{
    // What the layout set on the window itself wins over the classic values.
    const QPalette own = window->palette();
    QPalette palette = classicPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            if (r != QPalette::NoRole && own.isBrushSet(g, r))
                palette.setBrush(g, r, own.brush(g, r));
        }
    }
    window->setPalette(palette);
}

} // namespace quorvane
