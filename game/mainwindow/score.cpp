// score.cpp: the score's display text and the score file's value format.
#include "mainwindow/score.h"

#include <cmath>

namespace quorvane {

namespace {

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
    return QStringLiteral(" Your Score : ") + withoutGrouping(locale).toString(score, 'f', 3);
}

QByteArray scoreFileText(double score, const QLocale &locale)
{
    // Fifteen significant digits hide the binary noise of many 0.001 steps.
    QString text = withoutGrouping(locale).toString(score, 'g', 15);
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
