// chartwidget.h: the statistics window's two charts, drawn with QPainter.
#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

#include <utility>

namespace quorvane {

// What both charts share: a plot area inside room for the axis labels, and fixed light
// colours. The colours are not the palette's: a dark desktop palette would turn black axis
// labels light on the white plot. Each chart can take the keyboard focus, so that a screen
// reader reaches it and reads its accessible description, which states the data in words.
class ChartWidget : public QWidget
{
    Q_OBJECT

public:
    static const QColor kBackground; // white
    static const QColor kInk;        // black: text and axes
    static const QColor kGuide;      // light grey: guide lines inside the plot
    static const QColor kData;       // dark blue: bars and the line

    explicit ChartWidget(QWidget *parent = nullptr);

    // The area the data is drawn in, in widget coordinates; the axes run along its left and
    // bottom edges.
    QRectF plotArea() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    // The labels at the ends of the value axis (bottom, top) and under the category axis, each
    // at its position from 0 (the plot's left edge) to 1 (its right edge).
    struct AxisLabels
    {
        QString bottom;
        QString top;
        QList<std::pair<double, QString>> along;
    };
    virtual AxisLabels axisLabels() const = 0;
    virtual void paintData(QPainter &painter) const = 0;

    // Call after the data has changed: lays out the plot again and repaints.
    void dataChanged();

    void paintEvent(QPaintEvent *event) override;
};

// Wins by row: one bar for each row of the board, 1 to 10, as high as that row's wins.
class WinsByRowChart : public ChartWidget
{
    Q_OBJECT

public:
    explicit WinsByRowChart(QWidget *parent = nullptr);

    // Element k is the number of wins in row k + 1.
    void setWins(const QList<int> &winsByRow);
    QList<int> wins() const { return m_wins; }

    // Where bar k stands, in widget coordinates; a row without wins has a bar of no height on
    // the bottom axis.
    QRectF barRect(int index) const;

protected:
    AxisLabels axisLabels() const override;
    void paintData(QPainter &painter) const override;

private:
    int highest() const;

    QList<int> m_wins;
};

// The score after each game, oldest first, as one line. With more games than the plot has
// pixel columns, each column keeps only its lowest and highest score, in the order they came:
// the line looks the same and stays cheap to draw at thousands of games.
class ScoreChart : public ChartWidget
{
    Q_OBJECT

public:
    explicit ScoreChart(QWidget *parent = nullptr);

    void setScores(const QList<double> &scoreAfterEachGame);
    QList<double> scores() const { return m_scores; }

    // The line as drawn, in widget coordinates.
    QPolygonF linePoints() const;

protected:
    AxisLabels axisLabels() const override;
    void paintData(QPainter &painter) const override;

private:
    QList<double> m_scores;
    double m_lowest = 0.0;
    double m_highest = 0.0;
};

} // namespace quorvane
