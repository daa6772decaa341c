// artwork.cpp: the digit tiles, the hidden tile, the win picture and the icon.
#include "artwork.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace quorvane::artwork {
namespace {

// --- Shared drawing helpers ------------------------------------------------------------------

// Outlines rather than hinted glyphs: the same shapes at 1x and 2x, and no dependence on the
// machine's font rendering settings, so every build writes the same bytes.
QFont boldFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QPainterPath textPath(const QString &text, int pixelSize)
{
    QPainterPath path;
    path.addText(0, 0, boldFont(pixelSize), text);
    return path;
}

// Places shapes on whole logical pixels, the same at every scale, so that a @2x picture is the
// very same drawing with twice the detail.
qreal snap(qreal value)
{
    return std::round(value);
}

// Opaque canvas whose painter works in logical pixels.
QImage canvas(QSize logical, int scale, const QColor &fill)
{
    QImage image(logical * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

bool validScale(int scale)
{
    return scale >= 1 && scale <= 8;
}

// A small deterministic generator: the confetti must land in the same places on every build.
class Dice
{
public:
    explicit Dice(quint32 seed) : m_state(seed) {}
    qreal unit()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<qreal>(m_state >> 8) / static_cast<qreal>(1u << 24);
    }
    qreal between(qreal low, qreal high) { return low + (high - low) * unit(); }
    int below(int n) { return std::min(n - 1, static_cast<int>(unit() * n)); }

private:
    quint32 m_state;
};

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, qreal turn)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 == 0) ? outer : inner;
        const qreal angle = turn + M_PI * i / 5.0 - M_PI / 2.0;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// --- Digit tiles -----------------------------------------------------------------------------

struct DigitColours
{
    QColor paperTop;
    QColor paperBottom;
    QColor shade;
    QColor accent;
    QColor ink;
};

// Each digit gets its own hue, but only as a whisper in the paper and a light bar: in grey the
// tiles are near-white paper with near-black digits, and the glyph does the telling apart.
DigitColours digitColours(int digit)
{
    const qreal hue = (digit - 1) / 9.0;
    return {QColor::fromHsvF(hue, 0.05, 1.0), QColor::fromHsvF(hue, 0.13, 0.97),
            QColor::fromHsvF(hue, 0.22, 0.84), QColor::fromHsvF(hue, 0.42, 0.98),
            QColor::fromHsvF(hue, 0.60, 0.17)};
}

// The digit outlines at the tile's glyph size, each centred on its own ink horizontally and all
// sharing one baseline, so that a row of tiles reads like a line of type.
QPainterPath digitGlyph(int digit, QPointF centre)
{
    constexpr int kGlyphPixels = 35;
    static const QRectF common = [] {
        QRectF all;
        for (int d = 1; d <= 9; ++d)
            all |= textPath(QString::number(d), kGlyphPixels).boundingRect();
        return all;
    }();
    QPainterPath path = textPath(QString::number(digit), kGlyphPixels);
    const QRectF ink = path.boundingRect();
    const qreal dx = snap(centre.x() - ink.center().x());
    const qreal dy = snap(centre.y() - common.center().y());
    return path.translated(dx, dy);
}

// --- Hidden tile -----------------------------------------------------------------------------

const QColor kCoverDeep(0x1f, 0x22, 0x4f);
const QColor kCoverLight(0x3a, 0x3f, 0x86);
const QColor kCoverLattice(0x51, 0x57, 0xa8);
const QColor kCoverMark(0xff, 0xd5, 0x4f);

QLinearGradient coverGround(const QRectF &rect)
{
    QLinearGradient ground(rect.topLeft(), rect.bottomRight());
    ground.setColorAt(0, kCoverLight);
    ground.setColorAt(1, kCoverDeep);
    return ground;
}

// The lattice's diagonals across the rectangle and beyond it, for cutting to the rectangle.
std::vector<QLineF> latticeLines(const QRectF &rect)
{
    std::vector<QLineF> lines;
    const qreal step = 6.0;
    for (qreal d = -rect.height(); d < rect.width() + rect.height(); d += step) {
        const QPointF a = rect.topLeft() + QPointF(d, 0);
        lines.emplace_back(a + QPointF(0.5, 0), a + QPointF(0.5 + rect.height(), rect.height()));
        lines.emplace_back(a + QPointF(0.5, rect.height()), a + QPointF(0.5 + rect.height(), 0));
    }
    return lines;
}

// A covered tile: lattice on a deep indigo ground under a gold question mark.
void paintCover(QPainter &p, const QRectF &rect, bool withMark)
{
    p.fillRect(rect, coverGround(rect));

    p.save();
    p.setClipRect(rect);
    p.setPen(QPen(kCoverLattice, 1.0));
    for (const QLineF &line : latticeLines(rect))
        p.drawLine(line);
    p.restore();

    if (!withMark)
        return;
    QPainterPath mark = textPath(QStringLiteral("?"), 30);
    const QRectF ink = mark.boundingRect();
    mark.translate(snap(rect.center().x() - ink.center().x()),
                   snap(rect.center().y() - ink.center().y()));
    p.fillPath(mark.translated(1, 1), QColor(0x0b, 0x0c, 0x24));
    p.setPen(QPen(kCoverDeep, 1.6));
    p.drawPath(mark);
    p.fillPath(mark, kCoverMark);
}

// --- Win picture -----------------------------------------------------------------------------

// Pastel colours only: the picture lies behind black labels, row numbers and the tip markers,
// so nothing on it may be dark.
const QColor kConfetti[] = {QColor(0xff, 0xb8, 0xcb), QColor(0xff, 0xdf, 0x8c),
                            QColor(0xb8, 0xeb, 0xc9), QColor(0xb7, 0xdc, 0xf7),
                            QColor(0xdb, 0xc8, 0xf6), QColor(0xff, 0xcc, 0xa8)};

void paintConfetti(QPainter &p, const QRectF &area, int count, Dice &dice)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(dice.between(area.left(), area.right()),
                         dice.between(area.top(), area.bottom()));
        const QColor colour = kConfetti[dice.below(static_cast<int>(std::size(kConfetti)))];
        const int shape = dice.below(10);
        const qreal turn = dice.between(0, 180);
        p.save();
        p.translate(at);
        p.rotate(turn);
        p.setBrush(colour);
        if (shape < 5) {
            p.drawRoundedRect(QRectF(-1.5, -4, 3, 8), 1, 1);
        } else if (shape < 8) {
            const qreal r = dice.between(1.6, 2.8);
            p.drawEllipse(QPointF(0, 0), r, r);
        } else {
            const qreal r = dice.between(4, 7);
            p.drawPath(starPath(QPointF(0, 0), r, r * 0.45, 0));
        }
        p.restore();
    }
}

void paintStreamer(QPainter &p, QPointF from, qreal length, qreal wave, const QColor &colour)
{
    QPainterPath path(from);
    for (qreal t = 0; t <= length; t += 2)
        path.lineTo(from + QPointF(t, wave * std::sin(t / 14.0)));
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// --- Icon ------------------------------------------------------------------------------------

struct IconLayout
{
    QRect board;
    int tileLeft = 0;
    int tileTop = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int gap = 0;
    int markerTop = 0;
    int markerSize = 0;
};

// Whole-pixel geometry for every size, so that tile and marker edges fall on pixel boundaries
// and the small icons stay sharp instead of being a scaled-down blur of the large one.
IconLayout iconLayout(int size)
{
    IconLayout l;
    const int margin = size <= 24 ? 0 : qRound(size / 32.0);
    l.board = QRect(margin, margin, size - 2 * margin, size - 2 * margin);
    const int inner = l.board.width();

    // Four tiles and three gaps across, an even remainder split into the two side pads.
    double best = 1e9;
    for (int w = 1; w <= inner / 4; ++w) {
        for (int g = 1; g <= w; ++g) {
            const int rest = inner - 4 * w - 3 * g;
            if (rest < 2 || rest % 2 != 0)
                continue;
            const double error = std::abs(w - 0.19 * inner) + 1.5 * std::abs(g - 0.045 * inner) +
                                 0.5 * std::abs(rest / 2.0 - 0.075 * inner);
            if (error < best) {
                best = error;
                l.tileWidth = w;
                l.gap = g;
                l.tileLeft = l.board.left() + rest / 2;
            }
        }
    }
    l.tileHeight = std::max(4, qRound(l.tileWidth * 1.3));
    l.markerSize = l.tileWidth - (l.tileWidth >= 6 ? 2 : 0);
    const int between = std::max(2, qRound(inner * 0.12));
    const int content = l.tileHeight + between + l.markerSize;
    l.tileTop = l.board.top() + (inner - content) / 2;
    l.markerTop = l.tileTop + l.tileHeight + between;
    return l;
}

// Below ten pixels an antialiased circle smears into a plus sign; whole pixels inside the
// circle keep a small marker round and sharp.
QPainterPath pixelDisc(QPoint topLeft, int diameter)
{
    QPainterPath disc;
    disc.setFillRule(Qt::WindingFill);
    const qreal r = diameter / 2.0;
    for (int j = 0; j < diameter; ++j) {
        for (int i = 0; i < diameter; ++i) {
            const qreal dx = i + 0.5 - r, dy = j + 0.5 - r;
            if (diameter <= 3 || dx * dx + dy * dy <= r * r)
                disc.addRect(QRect(topLeft + QPoint(i, j), QSize(1, 1)));
        }
    }
    return disc;
}

// The part of a line inside the rectangle (Liang-Barsky); nothing when it misses it.
std::optional<QLineF> cut(const QLineF &line, const QRectF &rect)
{
    const QPointF d = line.p2() - line.p1();
    qreal enter = 0, leave = 1;
    const qreal p[] = {-d.x(), d.x(), -d.y(), d.y()};
    const qreal q[] = {line.p1().x() - rect.left(), rect.right() - line.p1().x(),
                       line.p1().y() - rect.top(), rect.bottom() - line.p1().y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const qreal t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter >= leave)
        return std::nullopt;
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

// The lattice's lines cut to the tile beforehand, where the hidden tile clips them while
// painting: a clip path would be simpler, but not every SVG renderer knows one.
QPainterPath latticeCut(const QRectF &tile)
{
    // The pen's square caps reach half a pixel past the ends, up to the tile's edge.
    const QRectF ends = tile.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath lines;
    for (const QLineF &line : latticeLines(tile)) {
        if (const auto inside = cut(line, ends)) {
            lines.moveTo(inside->p1());
            lines.lineTo(inside->p2());
        }
    }
    return lines;
}

QPainterPath path(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

const QColor kBoardTop(0xa8, 0x1c, 0x2c);
const QColor kBoardBottom(0x6e, 0x0a, 0x18);
const QColor kMarkerGreen(0x2f, 0xc4, 0x3c);
const QColor kMarkerRed(0xff, 0x3a, 0x30);
const QColor kMarkerBlank(0xf4, 0xf1, 0xee);
const QColor kMarkerRing(0x4a, 0x10, 0x18);

} // namespace

QImage digitTile(int digit, int scale)
{
    if (digit < 1 || digit > 9 || !validScale(scale))
        return {};
    const DigitColours c = digitColours(digit);
    QImage image = canvas(kTileSize, scale, c.paperTop);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = kTileSize.width(), h = kTileSize.height();

    QLinearGradient paper(0, 0, 0, h);
    paper.setColorAt(0, c.paperTop);
    paper.setColorAt(1, c.paperBottom);
    p.fillRect(QRectF(0, 0, w, h), paper);

    // A one-pixel bevel makes the tile read as a raised key inside the cell's own border.
    p.fillRect(QRectF(0, 0, w, 1), Qt::white);
    p.fillRect(QRectF(0, 1, 1, h - 1), Qt::white);
    p.fillRect(QRectF(1, h - 1, w - 1, 1), c.shade);
    p.fillRect(QRectF(w - 1, 1, 1, h - 2), c.shade);

    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawRoundedRect(QRectF(7, 32, w - 14, 2), 1, 1);

    p.fillPath(digitGlyph(digit, QPointF(w / 2, 16.5)), c.ink);
    return image;
}

QImage hiddenTile(int scale)
{
    if (!validScale(scale))
        return {};
    QImage image = canvas(kHiddenTileSize, scale, kCoverDeep);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF rect(QPointF(0, 0), QSizeF(kHiddenTileSize));
    paintCover(p, rect, true);
    p.fillRect(QRectF(0, 0, rect.width(), 1), kCoverLattice);
    p.fillRect(QRectF(0, 1, 1, rect.height() - 1), kCoverLattice);
    p.fillRect(QRectF(1, rect.height() - 1, rect.width() - 1, 1), QColor(0x12, 0x13, 0x30));
    p.fillRect(QRectF(rect.width() - 1, 1, 1, rect.height() - 2), QColor(0x12, 0x13, 0x30));
    return image;
}

QImage winPicture(int scale)
{
    if (!validScale(scale))
        return {};
    const QSizeF size(kWinPictureSize);
    QImage image = canvas(kWinPictureSize, scale, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(0xff, 0xf6, 0xd8));
    sky.setColorAt(0.5, QColor(0xff, 0xef, 0xe4));
    sky.setColorAt(1.0, QColor(0xff, 0xe2, 0xee));
    p.fillRect(QRectF(QPointF(0, 0), size), sky);

    // Rays from the middle of the board reach out into the margins the controls leave free.
    const QPointF centre(size.width() / 2, size.height() * 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    constexpr int kRays = 18;
    const qreal reach = size.height() * 1.2;
    for (int i = 0; i < kRays; ++i) {
        const qreal a0 = 2 * M_PI * i / kRays;
        const qreal a1 = a0 + M_PI / kRays;
        QPainterPath ray(centre);
        ray.lineTo(centre + reach * QPointF(std::cos(a0), std::sin(a0)));
        ray.lineTo(centre + reach * QPointF(std::cos(a1), std::sin(a1)));
        ray.closeSubpath();
        p.drawPath(ray);
    }
    QRadialGradient glow(centre, size.width() * 0.7);
    glow.setColorAt(0, QColor(255, 255, 255, 200));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(QPointF(0, 0), size), glow);

    Dice dice(0x51a7u);
    paintStreamer(p, QPointF(-10, 118), size.width() + 20, 4, QColor(0xff, 0xc2, 0xd4));
    paintStreamer(p, QPointF(-10, 596), size.width() + 20, 3, QColor(0xc6, 0xe4, 0xfa));
    paintConfetti(p, QRectF(QPointF(0, 0), size), 420, dice);

    // The words of the win are the game's to draw, in the player's language, up the right
    // edge between the two stars: the one strip the controls leave open from the scores down
    // to the legend.
    for (qreal y : {152.0, 592.0})
        p.fillPath(starPath(QPointF(390, y), 8, 3.6, 0), QColor(0xff, 0xcf, 0x5c));
    return image;
}

Shapes iconShapes(int size)
{
    if (size < 8 || size > 1024)
        return {};
    const IconLayout l = iconLayout(size);
    Shapes shapes;

    const qreal radius = std::max(2.0, l.board.width() * 0.18);
    QPainterPath board;
    board.addRoundedRect(QRectF(l.board), radius, radius);
    QLinearGradient boardFill(0, l.board.top(), 0, l.board.bottom());
    boardFill.setColorAt(0, kBoardTop);
    boardFill.setColorAt(1, kBoardBottom);
    shapes.push_back({board, boardFill});

    const QColor markers[] = {kMarkerGreen, kMarkerGreen, kMarkerRed, kMarkerBlank};
    for (int i = 0; i < 4; ++i) {
        const int x = l.tileLeft + i * (l.tileWidth + l.gap);
        const QRectF tile(x, l.tileTop, l.tileWidth, l.tileHeight);
        if (l.tileWidth >= 8) {
            QPainterPath rounded;
            const qreal r = l.tileWidth * 0.12;
            rounded.addRoundedRect(tile, r, r);
            shapes.push_back({rounded, coverGround(tile)});
            shapes.push_back({latticeCut(tile), Qt::NoBrush, QPen(kCoverLattice, 1.0)});
            QPainterPath mark = textPath(QStringLiteral("?"), qRound(l.tileHeight * 0.78));
            mark.translate(tile.center() - mark.boundingRect().center());
            shapes.push_back({mark, kCoverMark});
        } else {
            // Too small for the lattice and the mark: a plain covered tile with a lit top edge.
            shapes.push_back({path(tile), kCoverLight});
            shapes.push_back({path(QRectF(x, l.tileTop, l.tileWidth, 1)), kCoverLattice});
        }

        const QRectF marker(x + (l.tileWidth - l.markerSize) / 2.0, l.markerTop, l.markerSize,
                            l.markerSize);
        if (l.markerSize < 10) {
            shapes.push_back({pixelDisc(marker.topLeft().toPoint(), l.markerSize), markers[i]});
        } else {
            const qreal ring = std::max(1.0, l.markerSize / 10.0);
            QPainterPath disc;
            disc.addEllipse(marker.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
            shapes.push_back({disc, markers[i], QPen(kMarkerRing, ring)});
        }
    }
    return shapes;
}

QImage gameIcon(int size)
{
    const Shapes shapes = iconShapes(size);
    if (shapes.empty())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintShapes(p, shapes);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray scalableIcon()
{
    return svgDocument(iconShapes(kScalableIconSize), kScalableIconSize, QStringLiteral("Quorvane"),
                       QStringLiteral("quorvane.svg: the game's icon, four covered tiles over "
                                      "their tip markers on the red board. Written by "
                                      "quorvane_picgen from the icon's one description; do not "
                                      "edit."));
}

} // namespace quorvane::artwork
