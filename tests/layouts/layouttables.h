// layouttables.h: the game windows' layouts as data, in the units the design tables use:
// twips and &H00BBGGRR& colours.
#pragma once

#include <QColor>
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace quorvane::test {

enum class Window { Main, Tray, Welcome, Marker, Notice };

// A colour as the tables write it, &H00BBGGRR&.
inline QColor vbColour(quint32 bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

struct FontSpec
{
    QString family;
    qreal points = 0;
    bool bold = false;
    bool underline = false;
};

// Where a label or window gets its background from.
enum class Fill { Transparent, ButtonFace, Colour };

enum class Kind { Label, Button, PictureBox, Shape, Line };

struct Control
{
    Kind kind = Kind::Label;
    QString name;
    QString container; // empty: the window's client area
    QRect twips;       // Left, Top, Width, Height (not for lines)
    QString text;
    QString toolTip;
    bool enabled = true;
    bool takesFocus = false;
    int tab = -1;                 // -1: holds no tab position
    std::optional<FontSpec> font; // empty: the window's font
    QString accessibleName;

    // Labels
    Qt::Alignment alignment = Qt::AlignLeft;
    Fill fill = Fill::ButtonFace;
    bool boxed = false;
    bool wraps = false;
    bool sizedToText = false; // grows when the drawn face needs more room than the table's
    QColor textColour;        // invalid: the window's

    // Picture boxes (back colour) and labels with Fill::Colour; shapes' fill (invalid: the
    // desktop's window background)
    QColor back;

    // Shapes
    bool circle = false;
    QColor borderColour = Qt::black; // invalid: the desktop's inactive-caption colour
    int borderWidth = 1;
    bool opaque = false;

    // Lines
    QLine line;
    QColor lineColour; // invalid: the desktop's window-text colour
    int lineWidth = 1;

    Control &in(const QString &parent)
    {
        container = parent;
        return *this;
    }
    Control &tip(const QString &t)
    {
        toolTip = t;
        return *this;
    }
    Control &withFont(const QString &family, qreal points, bool bold = false,
                      bool underline = false)
    {
        font = FontSpec{family, points, bold, underline};
        return *this;
    }
    Control &rightAligned()
    {
        alignment = Qt::AlignRight;
        return *this;
    }
    Control &centred()
    {
        alignment = Qt::AlignHCenter;
        return *this;
    }
    Control &transparent()
    {
        fill = Fill::Transparent;
        return *this;
    }
    Control &backColour(quint32 bgr)
    {
        fill = Fill::Colour;
        back = vbColour(bgr);
        return *this;
    }
    Control &singleLineBorder()
    {
        boxed = true;
        return *this;
    }
    Control &textIn(quint32 bgr)
    {
        textColour = vbColour(bgr);
        return *this;
    }
    Control &sizedToItsText()
    {
        sizedToText = true;
        return *this;
    }
    Control &disabled()
    {
        enabled = false;
        return *this;
    }
    Control &named(const QString &accessible)
    {
        accessibleName = accessible;
        return *this;
    }
};

// Rows of the tables. Labels and buttons are named by their caption unless told otherwise.
Control label(const QString &name, QRect twips, const QString &text, int tab);
Control button(const QString &name, QRect twips, const QString &caption, int tab);
Control pictureBox(const QString &name, QRect twips, quint32 back, int tab);
Control rectangleShape(const QString &name, QRect twips, quint32 border, int borderWidth);
Control circleShape(const QString &name, QRect twips);
Control line(const QString &name, QLine twips);

struct Frame
{
    QString caption;
    QSize clientTwips;
    Fill fill = Fill::ButtonFace;
    QColor back;
    QColor textColour; // invalid: the desktop's
    FontSpec font;
};

Frame frameOf(Window window);
QList<Control> controlsOf(Window window);

} // namespace quorvane::test
