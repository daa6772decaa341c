// score.cpp: the score's display text and the score file's value format.
#include "mainwindow/score.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// The binary noise that the score file's text leaves out: relative to the score, and never
// as much as a thousandth of the thousandths the score moves in.
constexpr double kNoise = 1e-10;
constexpr double kFinest = 1e-6;

QLocale withoutGrouping(QLocale locale, QLocale::NumberOptions extra = {})
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator | extra);
    return locale;
}

std::optional<double> finiteNumber(const QLocale &locale, const QString &text)
{
    bool ok = false;
    const double value = withoutGrouping(locale, QLocale::RejectGroupSeparator).toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

QString scoreLabelText(double score, const QLocale &locale)
{
    return QCoreApplication::translate("Score", " Your Score : %1")
        .arg(withoutGrouping(locale).toString(score, 'f', 3));
}

QByteArray scoreFileText(double score, const QLocale &locale)
{
    // The file takes plain ASCII digits, '-' and a one-byte separator, whatever the locale
    // writes on screen (some use their own digits or a minus sign outside the code page).
    const QLocale c = QLocale::c();
    QString text;
    if (!std::isfinite(score) || std::abs(score) >= 1e15) {
        text = c.toString(score, 'g', 15); // no ordinary score; the exponent is fine here
        // Near the top of the double range fifteen digits can round past it; then the file
        // takes the digits that read back.
        bool readsBack = false;
        const double back = c.toDouble(text, &readsBack);
        if (std::isfinite(score) && !(readsBack && std::isfinite(back)))
            text = c.toString(score, 'g', 17);
    } else {
        // The score moves in thousandths, but many additions leave binary noise in the last
        // digits: 0.0999999999999999 after 150 ticks, or 3e-17 where it should be 0. The
        // shortest text (of at most 15 significant digits) that reads back within the noise
        // tolerance leaves it out; a run's sums stay far inside that tolerance.
        const double tolerance = std::min(kNoise * std::max(1.0, std::abs(score)), kFinest);
        const int magnitude = score == 0.0 ? 0 : int(std::floor(std::log10(std::abs(score))));
        const int maxDecimals = std::clamp(14 - magnitude, 0, 17);
        for (int decimals = 0; decimals <= maxDecimals; ++decimals) {
            text = c.toString(score, 'f', decimals);
            if (std::abs(c.toDouble(text) - score) <= tolerance)
                break;
        }
        if (text.startsWith(QLatin1Char('-')) && c.toDouble(text) == 0.0)
            text.remove(0, 1); // "-0"
    }

    const QString point = locale.decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x100 && !point.at(0).isDigit() &&
        point.at(0) != QLatin1Char('-'))
        text.replace(QLatin1Char('.'), point.at(0));
    return text.toLatin1();
}

std::optional<double> parseScoreText(const QByteArray &firstLine, const QLocale &locale)
{
    const QString text = QString::fromLatin1(firstLine).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (auto v = finiteNumber(locale, text))
        return v;
    if (auto v = finiteNumber(QLocale::c(), text))
        return v;
    // A file written under a comma locale, read after the player changed language.
    if (text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.'))) {
        QString dotted = text;
        dotted.replace(QLatin1Char(','), QLatin1Char('.'));
        return finiteNumber(QLocale::c(), dotted);
    }
    return std::nullopt;
}

} // namespace quorvane
