// strategy.h: the coach's own play: a guess for every position it reaches on the board.
//
// The strategy is searched for once, by tools/optimum, and shipped as a small text file that the
// build compiles in (strategy.txt). Its header states what it needs: the rows summed over every
// secret, the most rows a secret takes, how many secrets each row finds, and the proven lower
// bound of the total, equal to the total when the strategy is the least there can be. Each of its
// lines "node PATH GUESS" gives the guess after the rows whose markers PATH lists, as codes
// (coach.h, markers in order) joined by dots, "-" before row 1. Lines "part CODE SECRETS ROWS
// LOWER" give, for each part of the secrets after the first guess, how many secrets it holds, the
// rows after the first the strategy needs for them, and their proven least. Reading it walks it
// against every secret and checks every figure of the header against the walk (the secrets, the
// rows, each part, and the lower bound as the first row of every secret and the parts' bounds), so
// a strategy that is read is one that plays as stated.
//
// The lower bound of the shipped strategy holds over every guess the game accepts: guesses that
// repeat a digit were searched too and save no row (bench/README.md).
#pragma once

#include "coach/coach.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

struct StrategyFigures
{
    qint64 totalRows = 0;
    int worstRows = 0;
    std::vector<qsizetype> secretsByRows; // [k]: the secrets found in row k (index 0 unused)
    std::vector<int> rowsBySecret;        // in the order of the secrets walked
};

// Plays a strategy, `guessAt` (path -> guess), against every one of `secrets`, each guess
// marked by `mark` (guess, secret -> code); false with a reason when a position has no guess,
// or a secret is not found in 10 rows.
bool walkStrategy(const std::function<std::optional<Digits>(const QString &)> &guessAt,
                  const std::vector<Digits> &secrets,
                  const std::function<int(const Digits &, const Digits &)> &mark, int winCode,
                  StrategyFigures *figures, QString *error);

class Strategy
{
public:
    // A part of the secrets after the first guess, as the search left it.
    struct Part
    {
        qsizetype secrets = 0;
        qint64 rows = 0;  // the rows the strategy needs for them, summed
        qint64 lower = 0; // the proven least; equal to rows when the strategy's part is best
    };

    // Reads a strategy for the board; nullopt with a reason when it cannot be read or does not
    // play as its header says.
    static std::optional<Strategy> parse(const QByteArray &text, QString *error = nullptr);
    // The strategy the game ships.
    static Strategy shipped();
    // The shipped strategy's guesses against `secret`, up to and including it, found in its
    // text without reading the rest: for a window that must show at once.
    static std::vector<Digits> shippedPlay(const Digits &secret);
    // The shipped strategy's guess after `rows`, as guessAfter() gives it, found in its text
    // the same way: for help during a game, which must answer at once from the first use.
    static std::optional<Digits> shippedGuessAfter(const std::vector<PlayedRow> &rows);

    const StrategyFigures &figures() const { return m_figures; }
    qint64 lowerBound() const { return m_lower; }
    bool proven() const { return m_lower == m_figures.totalRows; }

    // The guess after `rows` (each a guess and its markers), nullopt off the strategy's paths.
    std::optional<Digits> guessAfter(const std::vector<PlayedRow> &rows) const;
    // The strategy's guesses against `secret`, up to and including it.
    std::vector<Digits> play(const Digits &secret) const;
    // The parts after the first guess, by the code of their markers.
    const QHash<int, Part> &parts() const { return m_parts; }

private:
    Strategy() = default;
    static bool checkParts(const Strategy &strategy, const std::vector<Digits> &secrets,
                           qint64 statedSecrets, QString *error);

    QHash<QString, Digits> m_nodes;
    QHash<int, Part> m_parts;
    StrategyFigures m_figures;
    qint64 m_lower = 0;
};

} // namespace quorvane
