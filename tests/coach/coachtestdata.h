// coachtestdata.h: guesses and positions written as text for the coach's tests and benchmark.
#pragma once

#include "coach/coach.h"

#include <QString>
#include <QStringList>

namespace quorvane::test {

// "1234" -> {1, 2, 3, 4}
inline Digits digitsOf(const QString &text)
{
    Q_ASSERT(text.size() == 4);
    Digits d{};
    for (int i = 0; i < 4; ++i)
        d[std::size_t(i)] = qint16(text.at(i).digitValue());
    return d;
}

inline QString textOf(const Digits &digits)
{
    QString text;
    for (qint16 d : digits)
        text += QString::number(d);
    return text;
}

// "gr" -> green, red, nothing, nothing; "-" -> no marker.
inline RowMarkers markersOf(const QString &text)
{
    RowMarkers markers;
    markers.fill(Marker::Unchanged);
    if (text == QLatin1String("-"))
        return markers;
    Q_ASSERT(text.size() <= 4);
    for (int i = 0; i < text.size(); ++i)
        markers[std::size_t(i)] =
            text.at(i) == QLatin1Char('g') ? Marker::InPlace : Marker::OutOfPlace;
    return markers;
}

inline QString markersText(const RowMarkers &markers)
{
    QString text;
    for (Marker m : markers)
        if (m != Marker::Unchanged)
            text += m == Marker::InPlace ? QLatin1Char('g') : QLatin1Char('r');
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// "1234:rr 2143:g": rows of a guess, then its markers as the board shows them, green (g) and
// red (r) from the left; "-" for none.
inline std::vector<PlayedRow> positionOf(const QString &text)
{
    std::vector<PlayedRow> rows;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        Q_ASSERT(part.size() >= 6 && part.at(4) == QLatin1Char(':'));
        rows.push_back({digitsOf(part.left(4)), markersOf(part.mid(5))});
    }
    return rows;
}

// "1234 5678 ..." -> the guesses
inline std::vector<Digits> guessesOf(const QString &text)
{
    std::vector<Digits> guesses;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        guesses.push_back(digitsOf(part));
    return guesses;
}

} // namespace quorvane::test
