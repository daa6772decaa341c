// score.h: the score's display text and the score file's value format; the score's changes
// are the round's (round.h).
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <optional>

namespace quorvane {

// What a fresh score file holds.
inline const QByteArray kFreshScore = QByteArrayLiteral("0");

// " Your Score : " and the score with exactly three decimals in the user's number settings.
QString scoreLabelText(double score, const QLocale &locale = QLocale());

// The score file's content: up to 15 significant digits, no exponent for ordinary values,
// the user's decimal separator, no thousands separator, no line terminator. Plain ASCII
// digits and '-'; the binary noise of many additions (below 1e-10 of the score) is left out,
// so a score of thousandths is written with at most three decimals.
QByteArray scoreFileText(double score, const QLocale &locale = QLocale());

// Reads a score file's first line. Accepts the user's decimal separator and also the full
// stop (and a lone comma), never a thousands separator; rejects anything that is not a finite
// number.
std::optional<double> parseScoreText(const QByteArray &firstLine,
                                     const QLocale &locale = QLocale());

} // namespace quorvane
