// chartwidget.cpp: the statistics window's two charts.
#include "layouts/chartwidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace quorvane {

// Draws two charts over a shared base: paintEvent lays down the ground, the guide, the data, the
// axes and the labels, and asks the subclass for its labels and data through axisLabels and
// paintData. The plot's rectangle is worked out from the labels each time it is needed, so
// painting and the subclasses' geometry agree without a stored layout. Setting new data replaces
// the list, rewrites the text for screen readers and then calls dataChanged to have the chart laid
// out and painted again. Long score histories are thinned to what the plot's pixel columns can
// show.
const QColor ChartWidget::kBackground = QColor(0xff, 0xff, 0xff);
const QColor ChartWidget::kInk = QColor(0x00, 0x00, 0x00);
const QColor ChartWidget::kGuide = QColor(0xc8, 0xc8, 0xc8);
const QColor ChartWidget::kData = QColor(0x1f, 0x4e, 0x9a);

namespace {

constexpr int kTickGap = 6; // between an axis and its labels
constexpr int kEdge = 4;    // between the labels and the widget's edges

// Screen readers announce the charts as charts rather than as empty panes.
QAccessibleInterface *chartAccessible(const QString &, QObject *object)
{
    if (auto *chart = qobject_cast<ChartWidget *>(object))
        return new QAccessibleWidget(chart, QAccessible::Chart);
    // Null sends Qt on to its other factories, so that widgets other than charts keep their usual
    // interface.
    return nullptr;
}

QString scoreText(double score)
{
    return QLocale().toString(score, 'f', 3);
}

} // namespace

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent)
{
    // The static's initialiser runs once, when the first chart is made; later charts do not
    // install the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&chartAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setFocusPolicy(Qt::TabFocus);
    // Qt no longer clears the widget before painting, so paintEvent must cover every pixel; its
    // fillRect over the whole widget does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ChartWidget::minimumSizeHint() const
{
    return {200, 110};
}

QSize ChartWidget::sizeHint() const
{
    return {380, 150};
}

// The margins leave room for labels centred on the plot's edges: half a line above, and half of
// the last label's width, at least 4 pixels, on the right. With a font 16 pixels high and a widget
// 150 high, the plot runs from 4 + 8 = 12 down to 150 - 4 - 16 - 6 = 124. In a widget too small
// for its labels the plot shrinks to zero width or height, never below.
QRectF ChartWidget::plotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    const AxisLabels labels = axisLabels();
    const int valueWidth =
        std::max(metrics.horizontalAdvance(labels.bottom), metrics.horizontalAdvance(labels.top));
    const int lastWidth =
        labels.along.isEmpty() ? 0 : metrics.horizontalAdvance(labels.along.last().second);
    const double left = kEdge + valueWidth + kTickGap;
    const double top = kEdge + metrics.height() / 2.0;
    const double right = width() - kEdge - std::max(lastWidth / 2.0, 4.0);
    const double bottom = height() - kEdge - metrics.height() - kTickGap;
    return QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, bottom)));
}

void ChartWidget::dataChanged()
{
    updateGeometry();
    update();
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    const QRectF plot = plotArea();
    const AxisLabels labels = axisLabels();

    painter.setPen(QPen(kGuide, 1, Qt::DashLine));
    painter.drawLine(QLineF(plot.topLeft(), plot.topRight()));

    // The save and restore keep the subclass's pen, brush and render hints from reaching the axes,
    // which are drawn after the data so that they stay visible where the two meet.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintData(painter);
    painter.restore();

    painter.setPen(QPen(kInk, 1));
    painter.drawLine(QLineF(plot.topLeft(), plot.bottomLeft()));
    painter.drawLine(QLineF(plot.bottomLeft(), plot.bottomRight()));

    const double lineHeight = fontMetrics().height();
    const double labelRight = plot.left() - kTickGap;
    painter.drawText(QRectF(0, plot.top() - lineHeight / 2, labelRight, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, labels.top);
    painter.drawText(QRectF(0, plot.bottom() - lineHeight / 2, labelRight, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, labels.bottom);
    for (const auto &[position, text] : labels.along) {
        const double x = plot.left() + position * plot.width();
        painter.drawText(QRectF(x - 50, plot.bottom() + kTickGap / 2.0, 100, lineHeight),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    }

    if (hasFocus()) {
        painter.setPen(QPen(kInk, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past the rectangle's right and bottom, so the
        // rectangle is made smaller to keep it inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// --- Wins by row

WinsByRowChart::WinsByRowChart(QWidget *parent) : ChartWidget(parent)
{
    setWins({});
}

void WinsByRowChart::setWins(const QList<int> &winsByRow)
{
    m_wins = winsByRow;
    // One sentence a row, a line each. English has no catalogue to take its plural forms from:
    // one win has a text of its own.
    QStringList rows;
    for (qsizetype k = 0; k < m_wins.size(); ++k) {
        const int wins = m_wins[k];
        const QString row = QLocale().toString(k + 1);
        rows.append(wins == 0   ? tr("Row %1: no wins.").arg(row)
                    : wins == 1 ? tr("Row %1: 1 win.").arg(row)
                                : tr("Row %1: %Ln wins.", nullptr, wins).arg(row));
    }
    setAccessibleDescription(rows.isEmpty() ? tr("No rows.") : rows.join(QLatin1Char('\n')));
    dataChanged();
}

// The value at the top of the scale. It is at least 1, so that barRect does not divide by zero
// when there are no wins.
int WinsByRowChart::highest() const
{
    const auto most = std::max_element(m_wins.cbegin(), m_wins.cend());
    return most == m_wins.cend() ? 1 : std::max(*most, 1);
}

// Each row gets an equal slot, with its bar in the middle 60 percent. In a plot 300 wide with 6
// rows, a slot is 50 and a bar 30, so index 2 starts at 100 + 10 = 110 from the left. A negative
// count is drawn as zero, and an index outside the list gives an empty rectangle.
QRectF WinsByRowChart::barRect(int index) const
{
    if (index < 0 || index >= m_wins.size())
        return {};
    const QRectF plot = plotArea();
    const double slot = plot.width() / m_wins.size();
    const double barWidth = slot * 0.6;
    const double height = plot.height() * std::max(m_wins[index], 0) / highest();
    return QRectF(plot.left() + slot * index + (slot - barWidth) / 2, plot.bottom() - height,
                  barWidth, height);
}

ChartWidget::AxisLabels WinsByRowChart::axisLabels() const
{
    AxisLabels labels{QStringLiteral("0"), QLocale().toString(highest()), {}};
    const qsizetype bars = m_wins.size();
    // The middle of slot k as a fraction of the plot's width, which is also the bar's centre: with
    // five bars, 0.1 for the first and 0.9 for the last.
    for (qsizetype k = 0; k < bars; ++k)
        labels.along.append({(k + 0.5) / bars, QString::number(k + 1)});
    return labels;
}

void WinsByRowChart::paintData(QPainter &painter) const
{
    // paintEvent turns antialiasing on before this call; upright bars look sharper without it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int k = 0; k < m_wins.size(); ++k) {
        const QRectF bar = barRect(k);
        if (bar.height() > 0)
            painter.fillRect(bar, kData);
    }
}

// --- Score after each game

ScoreChart::ScoreChart(QWidget *parent) : ChartWidget(parent)
{
    setScores({});
}

void ScoreChart::setScores(const QList<double> &scoreAfterEachGame)
{
    m_scores = scoreAfterEachGame;
    // The iterators point into m_scores, so the list is stored first; for an empty list both are
    // its end and must not be read.
    const auto [lowest, highest] = std::minmax_element(m_scores.cbegin(), m_scores.cend());
    m_lowest = m_scores.isEmpty() ? 0.0 : *lowest;
    m_highest = m_scores.isEmpty() ? 0.0 : *highest;

    QString description;
    const qsizetype games = m_scores.size();
    if (games == 0) {
        description = tr("No games.");
    } else if (games == 1) {
        description = tr("The score after 1 game: %1.").arg(scoreText(m_scores[0]));
    } else {
        description = tr("The score after each of %Ln games: %1 after the first, %2 after the "
                         "last, lowest %3, highest %4.",
                         nullptr, int(games))
                          .arg(scoreText(m_scores.first()), scoreText(m_scores.last()),
                               scoreText(m_lowest), scoreText(m_highest));
    }
    setAccessibleDescription(description);
    dataChanged();
}

QPolygonF ScoreChart::linePoints() const
{
    const qsizetype games = m_scores.size();
    if (games == 0)
        return {};
    const QRectF plot = plotArea();
    const double range = m_highest - m_lowest;
    // The first game stands on the left edge and the last on the right; scores of 2, 4 and 3 give
    // heights at the bottom, the top and the middle. A single game, or scores that are all equal,
    // would divide by zero and are centred instead.
    auto point = [&](qsizetype i) {
        const double x =
            games == 1 ? plot.center().x() : plot.left() + plot.width() * i / (games - 1);
        const double y = range > 0
                             ? plot.bottom() - plot.height() * (m_scores[i] - m_lowest) / range
                             : plot.center().y();
        return QPointF(x, y);
    };

    QPolygonF line;
    // At least one column, since plotArea can return a plot of zero width and the run lengths
    // below are divided by this.
    const qsizetype columns = std::max<qsizetype>(1, static_cast<qsizetype>(plot.width()));
    if (games <= 2 * columns) {
        line.reserve(games);
        for (qsizetype i = 0; i < games; ++i)
            line.append(point(i));
        return line;
    }
    // Games share a pixel column in runs; keep each run's first, lowest, highest and last game,
    // in their order, so that neither a peak nor the joins between columns are lost.
    line.reserve(4 * columns);
    qsizetype start = 0;
    for (qsizetype column = 0; column < columns; ++column) {
        // Multiplying before dividing spreads the remainder over the columns and makes the last
        // run end exactly at games: 1000 games in 300 columns give ends of 3, 6, 10 and so on.
        const qsizetype end = (column + 1) * games / columns;
        if (end <= start)
            continue;
        const auto first = m_scores.cbegin() + start;
        const auto last = m_scores.cbegin() + end;
        const auto [low, high] = std::minmax_element(first, last);
        // The highest game may come before the lowest, and either may be the run's first or last,
        // so the indices are sorted and repeats dropped. A run from game index 6 with scores 5, 9,
        // 1, 4 gives 6, 8, 7, 9, kept as 6, 7, 8, 9.
        qsizetype keep[] = {start, low - m_scores.cbegin(), high - m_scores.cbegin(), end - 1};
        std::sort(std::begin(keep), std::end(keep));
        const qsizetype *unique = std::unique(std::begin(keep), std::end(keep));
        for (const qsizetype *i = keep; i != unique; ++i)
            line.append(point(*i));
        start = end;
    }
    return line;
}

ChartWidget::AxisLabels ScoreChart::axisLabels() const
{
    if (m_scores.isEmpty())
        return {};
    AxisLabels labels{scoreText(m_lowest), scoreText(m_highest), {}};
    // These positions must match linePoints: a single game is centred, otherwise the first is at 0
    // and the last at 1.
    labels.along.append({m_scores.size() == 1 ? 0.5 : 0.0, QStringLiteral("1")});
    if (m_scores.size() > 1)
        labels.along.append({1.0, QLocale().toString(m_scores.size())});
    return labels;
}

void ScoreChart::paintData(QPainter &painter) const
{
    const QRectF plot = plotArea();
    // The zero line is drawn only when scores lie on both sides of it, which also keeps the
    // divisor above zero. With a lowest of -1 and a highest of 3 it stands a quarter of the way
    // up.
    if (m_lowest < 0 && m_highest > 0) {
        const double zero = plot.bottom() - plot.height() * -m_lowest / (m_highest - m_lowest);
        painter.setPen(QPen(kGuide, 1, Qt::DashLine));
        painter.drawLine(QLineF(plot.left(), zero, plot.right(), zero));
    }
    const QPolygonF line = linePoints();
    painter.setPen(QPen(kData, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A polyline through one point has no segment to draw, so a single game is shown as a dot.
    if (line.size() == 1) {
        painter.setBrush(kData);
        painter.drawEllipse(line.first(), 2.5, 2.5);
    } else {
        painter.drawPolyline(line);
    }
}

} // namespace quorvane
