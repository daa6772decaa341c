// helppictures.cpp: the help document's pictures, drawn from the game's own layout in twips.
#include "helppictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace quorvane::help {

namespace {

// Layouts are measured in twips; 15 of them make a pixel on an ordinary screen.
constexpr double kTwipsPerPixel = 15.0;
// A point is 20 twips.
constexpr double kTwipsPerPoint = 20.0;

const QColor kWindow(255, 192, 192);
const QColor kTitleStripe(255, 128, 128);
const QColor kSecretBox(192, 64, 0);
const QColor kBoard(128, 0, 0);
const QColor kButtonFace(240, 240, 240);
const QColor kMarkerBorder(128, 128, 128);
const QColor kInPlace(0, 192, 0);
const QColor kOutOfPlace(255, 0, 0);
const QColor kDisabledText(160, 160, 160);

constexpr int kTitleBar = 450; // the window frame above the client area, in twips
// Added to kTitleBar only in mainWindow(), where the client area starts 750 twips down. tray() has
// no menu bar and starts its client area at kTitleBar.
constexpr int kMenuBar = 300;

// The size goes in as pixels because the Canvas painter's unit is a twip: 8.25 points become 165
// units, which the painter's scale turns into 11 pixels at scale 1. A point size would be
// converted by the image's own resolution first and come out wrong here. The families after the
// first are fallbacks, tried in order.
QFont font(const char *family, double points, bool bold = false, bool underline = false)
{
    QFont f(QString::fromLatin1(family));
    f.setFamilies({QString::fromLatin1(family), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans")});
    f.setPixelSize(qRound(points * kTwipsPerPoint));
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont windowFont(bool bold = false)
{
    // The layouts name an old bitmap face; its metric twin is what every desktop has.
    return font("Arial", 8.25, bold);
}

// An image of a layout `width` x `height` twips with a painter that works in twips.
struct Canvas
{
    // The image has width / 15 * scale device pixels: a layout 6060 twips wide gives 808 at scale
    // 2. It starts transparent, so whatever a picture leaves unpainted, such as the corners around
    // a lone marker, stays see-through.
    Canvas(int width, int height, int scale)
        : image(qRound(width / kTwipsPerPixel * scale), qRound(height / kTwipsPerPixel * scale),
                QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale / kTwipsPerPixel, scale / kTwipsPerPixel);
    }

    // Call this once, last: the painter is closed here and can draw nothing more. The pixel ratio
    // is set only after painting, since a painter opened on an image that already had one would
    // apply it on top of the twip scale.
    QImage finish(int scale)
    {
        painter.end();
        image.setDevicePixelRatio(scale);
        return image;
    }

    // Declared before the painter, so that it is destroyed after it: a painter must not outlive
    // the image it is drawing on.
    QImage image;
    QPainter painter;
};

// Widths are given in logical pixels and converted to twips, so 2 pixels become 30 units. The
// miter join keeps the corners of rectangles square.
QPen pixelPen(const QColor &color, double pixels = 1.0)
{
    QPen pen(color, pixels * kTwipsPerPixel);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Leaves the painter's pen and brush as they were, unlike the helpers below.
void fill(QPainter &p, const QRectF &r, const QColor &color)
{
    p.fillRect(r, color);
}

// Leaves its font and a pen one twip wide set on the painter. Whoever draws lines afterwards has
// to set a pixelPen() first, or they come out a fifteenth of a pixel thick.
void text(QPainter &p, const QRectF &r, const QString &s, const QFont &f,
          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, const QColor &color = Qt::black)
{
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, align | Qt::TextSingleLine, s);
}

// A sunken border one pixel wide inside the rectangle, like a bordered picture box or label.
void sunken(QPainter &p, const QRectF &r)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pixelPen(QColor(120, 120, 120)));
    // A pen paints half its width on either side of the path. Moving the path in by 7.5 twips
    // keeps the whole line inside the rectangle.
    const double half = kTwipsPerPixel / 2;
    p.drawRect(r.adjusted(half, half, -half, -half));
}

// Raised look: white along the top and left, grey along the bottom and right. The grey lines come
// second and so take the corners that both pairs share. `enabled` changes nothing but the
// caption's colour.
void button(QPainter &p, const QRectF &r, const QString &caption, const QFont &f, bool enabled)
{
    fill(p, r, kButtonFace);
    const double half = kTwipsPerPixel / 2;
    const QRectF edge = r.adjusted(half, half, -half, -half);
    p.setPen(pixelPen(Qt::white));
    p.drawLine(edge.topLeft(), edge.topRight());
    p.drawLine(edge.topLeft(), edge.bottomLeft());
    p.setPen(pixelPen(QColor(100, 100, 100)));
    p.drawLine(edge.bottomLeft(), edge.bottomRight());
    p.drawLine(edge.topRight(), edge.bottomRight());
    text(p, r, caption, f, Qt::AlignCenter, enabled ? Qt::black : kDisabledText);
}

void marker(QPainter &p, const QRectF &r, const QColor &colour)
{
    const double inset = kTwipsPerPixel; // the two-pixel border is drawn inside the circle
    p.setPen(pixelPen(kMarkerBorder, 2));
    p.setBrush(colour);
    p.drawEllipse(r.adjusted(inset, inset, -inset, -inset));
    // Without this reset, a rectangle outlined next, such as the selection frame, would be filled
    // with the marker's colour.
    p.setBrush(Qt::NoBrush);
}

// A digit tile: the cell's white face with the digit drawn large, as in the game's pictures.
void digitTile(QPainter &p, const QRectF &cell, int digit)
{
    // A digit of 0 means an empty cell: the face and border are drawn, but no number.
    fill(p, cell, Qt::white);
    sunken(p, cell);
    if (digit > 0)
        text(p, cell, QString::number(digit), font("Arial", 21, true), Qt::AlignCenter);
}

void hiddenTile(QPainter &p, const QRectF &slot)
{
    fill(p, slot, QColor(255, 224, 192));
    // Leaves a rim of 45 twips, three pixels, of the lighter colour around the dark face.
    const QRectF face = slot.adjusted(45, 45, -45, -45);
    fill(p, face, QColor(70, 70, 90));
    text(p, face, QStringLiteral("?"), font("Arial", 20, true), Qt::AlignCenter,
         QColor(230, 230, 240));
}

// The title bar of a window above its client area; a caption too long for it is cut short,
// as the window system would.
void frame(QPainter &p, int width, int clientTop, const QString &caption, double points)
{
    // Has to run before the painter is moved to the client area, as its coordinates start at the
    // window's top left corner.
    fill(p, QRectF(0, 0, width, clientTop), QColor(60, 90, 150));
    const QFont glyphs = font("Arial", 9, true);
    const QRectF close(width - 420, 75, 345, 300);
    const QRectF minimise = close.translated(-390, 0);
    button(p, close, QStringLiteral("x"), glyphs, true);
    button(p, minimise, QStringLiteral("_"), glyphs, true);
    const QFont captionFont = font("Arial", points, true);
    // The caption's room ends 60 twips before the minimise button. For the tray, 1905 wide, that
    // button starts at 1095, so the room is 945 wide and ends at 1035. The font is sized in twips,
    // so the measured text width compares directly with it.
    const QRectF room(90, 0, minimise.left() - 150, kTitleBar);
    const QString shown =
        QFontMetricsF(captionFont).elidedText(caption, Qt::ElideRight, room.width());
    text(p, room, shown, captionFont, Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
}

// Vertical positions of one board row, in twips. cellTop counts from the top of the board's box,
// the others from the top of the client area: the first row's cells start at 2085 + 120 = 2205,
// close to its label at 2295.
struct Row
{
    int cellTop;
    int labelTop;
    int buttonTop;
    int buttonHeight;
    int markerTop;
    int lineY;
};

constexpr std::array<Row, 10> kRows{{
    {120, 2295, 2265, 585, 2355, 2910},
    {795, 3015, 2955, 570, 3090, 3555},
    {1455, 3690, 3615, 570, 3750, 4215},
    {2115, 4320, 4275, 570, 4395, 4860},
    {2760, 4995, 4920, 570, 5040, 5505},
    {3405, 5685, 5580, 570, 5700, 6165},
    {4065, 6330, 6240, 570, 6360, 6825},
    {4710, 6960, 6885, 570, 7005, 7470},
    {5355, 7560, 7515, 570, 7635, 8100},
    {6000, 8160, 8145, 570, 8265, 8730},
}};
// Counted from the board's left edge, while kMarkerLefts counts from the client area's.
constexpr std::array<int, 4> kCellLefts{90, 705, 1320, 1920};
constexpr std::array<int, 4> kMarkerLefts{3840, 4320, 4815, 5280};

// The game of the example: secret 3 7 1 5, three rows played, row 4 just opened.
struct PlayedRow
{
    std::array<int, 4> guess;
    std::array<MarkerKind, 4> markers;
};
constexpr MarkerKind G = MarkerKind::InPlace;
constexpr MarkerKind R = MarkerKind::OutOfPlace;
constexpr MarkerKind N = MarkerKind::None;
// The markers are written out by hand, not worked out from the guesses, so a changed guess needs
// its markers changed too. 1 2 3 4 has the secret's 1 and 3, both in other places: two OutOfPlace
// and two None. helpscene.cpp keeps the same rows with letters for markers.
constexpr std::array<PlayedRow, 3> kPlayed{{
    {{1, 2, 3, 4}, {R, R, N, N}},
    {{3, 1, 5, 6}, {G, R, R, N}},
    {{3, 5, 1, 7}, {G, R, G, R}},
}};

QColor colourOf(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::InPlace:
        return kInPlace;
    case MarkerKind::OutOfPlace:
        return kOutOfPlace;
    case MarkerKind::None:
        break;
    }
    // Reached for None, whose marker is a white disc inside the usual border.
    return Qt::white;
}

} // namespace

QImage marker(MarkerKind kind, int scale)
{
    // The size of a marker on the board, 22 by 23 pixels at scale 1.
    Canvas canvas(330, 345, scale);
    marker(canvas.painter, QRectF(0, 0, 330, 345), colourOf(kind));
    return canvas.finish(scale);
}

QImage mainWindow(int scale, const QString &version)
{
    constexpr int width = 6060;
    constexpr int top = kTitleBar + kMenuBar;
    Canvas canvas(width, 9285 + top, scale);
    QPainter &p = canvas.painter;

    frame(p, width, kTitleBar, QStringLiteral("TELMORANS - The Quorvane Game"), 9);
    fill(p, QRectF(0, kTitleBar, width, kMenuBar), kButtonFace);
    text(p, QRectF(120, kTitleBar, 600, kMenuBar), QStringLiteral("File"), windowFont());
    // From here on, y = 0 is the top of the client area, below the title and menu bars.
    p.translate(0, top);
    fill(p, QRectF(0, 0, width, 9285), kWindow);

    // Top area: title, version, clock, secret tiles, the two big buttons.
    const QRectF title(60, 60, 5955, 570);
    fill(p, title, kTitleStripe);
    sunken(p, title);
    text(p, title, QStringLiteral(" The Quorvane"), font("Arial", 14.25, true));
    text(p, QRectF(3705, 120, 2220, 225), QStringLiteral(" Ver. ") + version, windowFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QRectF(3225, 360, 2700, 225), QStringLiteral("Time spent : 0:2:41"), windowFont(),
         Qt::AlignRight | Qt::AlignVCenter);
    const QRectF secretBox(480, 690, 2670, 885);
    fill(p, secretBox, kSecretBox);
    sunken(p, secretBox);
    for (int left : {90, 705, 1320, 1935})
        hiddenTile(p, QRectF(secretBox.left() + left, secretBox.top() + 90, 525, 600));
    button(p, QRectF(3420, 825, 1335, 525), QStringLiteral("New Game"), font("Arial", 9.75), false);
    button(p, QRectF(4920, 870, 945, 420), QStringLiteral("Give up"), font("Arial", 9.75), true);

    p.setPen(pixelPen(Qt::black));
    p.drawLine(QPointF(0, 1590), QPointF(6015, 1590));
    p.setPen(pixelPen(Qt::red, 3));
    // Ten twips for each second on the clock above: 0:2:41 is 161 seconds, so the line is 1610
    // twips long. Change the two together.
    p.drawLine(QPointF(15, 1620), QPointF(15 + 161 * 10, 1620));
    text(p, QRectF(465, 1650, 2655, 270), QStringLiteral("Start logical possibality"),
         font("Arial", 12));
    const QRectF score(3555, 1650, 2460, 285);
    fill(p, score, kButtonFace);
    sunken(p, score);
    text(p, score, QStringLiteral(" Your Score : 12.340"), windowFont(true));
    text(p, QRectF(3810, 2040, 1860, 240), QStringLiteral("_____Tips_____"),
         font("Arial", 9.75, true, true), Qt::AlignCenter);

    // The board: cells on their dark red box, and beside it row numbers, buttons, markers.
    const QRectF board(480, 2085, 2625, 6765);
    fill(p, board, kBoard);
    sunken(p, board);
    // Counted from 0, so this is row 4, the one right after the rows in kPlayed. It must stay
    // equal to the number of played rows.
    constexpr int activeRow = 3;
    for (int r = 0; r < int(kRows.size()); ++r) {
        const Row &row = kRows.at(r);
        for (int i = 0; i < 4; ++i) {
            // The very first cell sits one pixel higher than the rest of its row.
            const int cellTop = (r == 0 && i == 0) ? 105 : row.cellTop;
            const QRectF cell(board.left() + kCellLefts.at(i), board.top() + cellTop, 525, 585);
            // Played rows show their guess, the open row a 1 in each cell, and the rows below stay
            // empty with 0.
            int digit = 0;
            if (r < int(kPlayed.size()))
                digit = kPlayed.at(r).guess.at(i);
            else if (r == activeRow)
                digit = 1;
            if (r == activeRow && i == 0) {
                p.setPen(pixelPen(Qt::white, 2));
                // The selection frame reaches 40 twips beyond the cell at the left and top, 65 at
                // the right and 50 at the bottom. The 15 taken off each side is half the two-pixel
                // pen, which keeps the line within those limits.
                p.drawRect(cell.adjusted(-40 + 15, -40 + 15, 65 - 15, 50 - 15));
            }
            digitTile(p, cell, digit);
        }
        const bool last = r == 9;
        // "10." needs more room, so its box starts further left. Both boxes end at 420: 105 + 315
        // and -30 + 450.
        text(p, QRectF(last ? -30 : 105, row.labelTop, last ? 450 : 315, 345),
             QString::number(r + 1) + QLatin1Char('.'), font("Arial", 14.25, true));
        button(p, QRectF(3150, row.buttonTop, 375, row.buttonHeight), QStringLiteral("Ok"),
               windowFont(), r == activeRow);
        for (int i = 0; i < 4; ++i) {
            const MarkerKind kind =
                r < int(kPlayed.size()) ? kPlayed.at(r).markers.at(i) : MarkerKind::None;
            marker(p, QRectF(kMarkerLefts.at(i), row.markerTop, 330, 345), colourOf(kind));
        }
        // Set anew for each row, because marker() leaves its thick grey pen behind.
        p.setPen(pixelPen(Qt::black));
        p.drawLine(QPointF(r == 0 ? 15 : 30, row.lineY), QPointF(r == 0 ? 6030 : 6045, row.lineY));
    }

    // The legend and the two small buttons at the bottom.
    marker(p, QRectF(60, 8940, 210, 240), kOutOfPlace);
    text(p, QRectF(300, 8955, 1620, 240), QStringLiteral("Num. ok not in place"), windowFont());
    marker(p, QRectF(1935, 8940, 210, 240), kInPlace);
    text(p, QRectF(2205, 8955, 1320, 240), QStringLiteral("Num. ok  place ok"), windowFont());
    marker(p, QRectF(3630, 8940, 210, 240), Qt::white);
    text(p, QRectF(3900, 8940, 645, 255), QStringLiteral("None ok"), windowFont());
    button(p, QRectF(4755, 8865, 315, 345), QStringLiteral("II"), windowFont(true), true);
    button(p, QRectF(5145, 8865, 810, 330), QStringLiteral("Exit"), font("Arial", 9.75, true),
           true);
    return canvas.finish(scale);
}

QImage tray(int scale)
{
    constexpr int width = 1905;
    Canvas canvas(width, 2340 + kTitleBar, scale);
    QPainter &p = canvas.painter;
    frame(p, width, kTitleBar, QStringLiteral("The Quorvane -Tray"), 7.5);
    p.translate(0, kTitleBar);
    fill(p, QRectF(0, 0, width, 2340), kButtonFace);
    text(p, QRectF(75, 60, 450, 195), QStringLiteral("Select"), windowFont());
    constexpr std::array<int, 3> lefts{75, 675, 1290};
    constexpr std::array<int, 3> tops{405, 1050, 1695};
    // Digits 1 to 9 run left to right, then down: i % 3 picks the column and i / 3 the row. For i
    // = 4 that is left 675 and top 1050, the middle square, which holds 5 and gets the selection
    // frame.
    for (int i = 0; i < 9; ++i) {
        const QRectF square(lefts.at(i % 3), tops.at(i / 3), 525, 585);
        if (i == 4) {
            p.setPen(pixelPen(Qt::black, 2));
            p.drawRect(QRectF(square.left() - 45 + 15, square.top() - 45 + 15, 630 - 30, 675 - 30));
        }
        digitTile(p, square, i + 1);
    }
    return canvas.finish(scale);
}

} // namespace quorvane::help
