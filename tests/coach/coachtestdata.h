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

// "1234:04 2143:04": rows of a guess, then its in-place and not-in-place counts.
inline std::vector<PlayedRow> positionOf(const QString &text)
{
    std::vector<PlayedRow> rows;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        Q_ASSERT(part.size() == 7 && part.at(4) == QLatin1Char(':'));
        rows.push_back({digitsOf(part.left(4)),
                        MarkerCounts{part.at(5).digitValue(), part.at(6).digitValue()}});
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
