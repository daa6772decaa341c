// duringplay.h: help while a game runs: the secrets still possible, the coach's hint for the
// open row, and hard mode's check of a guess, each within 50 ms of being asked.
//
// A position is the rows submitted so far, oldest first, each a guess (which may repeat a
// digit) and the markers its evaluation gave, as the board shows them: the markers' order is
// read too (Marking::Ordered), so green then red leaves other secrets than red then green.
//
// Everything here answers within kBudgetMs at any row of any game, the first call of a run
// included: the coach's secrets are made in some tens of microseconds, and the shipped strategy
// is looked up in its text (Strategy::shippedGuessAfter), a tenth of a millisecond, rather than
// read whole (Strategy::shipped), which plays it against every secret: 4 to 6 ms, more on a
// busy machine. The search for a hint stops at a deadline (kSearchMs unless told); it shares
// the guesses of a large set between OptimumSearch::playThreads() threads, all joined before
// the hint is given.
#pragma once

#include "coach/coach.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>

#include <optional>
#include <vector>

namespace quorvane {

// The coach's guess for the open row.
struct Hint
{
    Digits guess{};
    // The shipped strategy's guess: every row so far was the strategy's own.
    bool fromStrategy = false;
    // Off the strategy: the search proved that no guess needs fewer rows to expect, among the
    // guesses of four different digits (in hard mode, among the secrets still possible, the
    // later rows' guesses chosen among them too). Else the greedy guess, which leaves the fewest
    // secrets to expect; or, with one secret left, that secret.
    bool fewestRows = false;
};

// Why hard mode refuses a guess.
struct HardModeConflict
{
    enum class Kind {
        Row,           // it contradicts a row played
        RepeatedDigit, // it holds a digit twice, which no secret does
    };
    Kind kind = Kind::Row;
    int row = -1;           // Row: the first row it contradicts, 0-based
    RowMarkers shown{};     // Row: the markers that row showed
    RowMarkers wouldShow{}; // Row: the markers that row would show were the guess the secret
    qint16 digit = 0;       // RepeatedDigit: the first digit it holds twice
};

class PlayHelp
{
public:
    // The whole of a call's time, at most, on a machine with other work running.
    static constexpr int kBudgetMs = 50;
    // Of that, what a hint gives the search for the fewest rows, which is cut off there; the
    // rest is the margin for a busy machine.
    static constexpr int kSearchMs = 20;
    // The search is tried for positions with at most so many secrets (in hard mode, whose
    // guesses are fewer); above them it seldom finishes within kSearchMs, and the greedy guess
    // is the hint.
    static constexpr qsizetype kSearchSecrets = 80;
    static constexpr qsizetype kSearchSecretsHard = 240;

    PlayHelp();

    // The secrets of four different digits 1 to 9 that fit every row, as the board shows it.
    qsizetype possibleCount(const std::vector<PlayedRow> &position) const;
    // The same secrets, in the order of their digits.
    std::vector<Digits> possibleSecrets(const std::vector<PlayedRow> &position) const;

    // The coach's guess for the open row: the shipped strategy's where every row so far was the
    // strategy's own guess on its path; else the guess that needs the fewest rows to expect
    // where the search finds it by `searchDeadline`, else the greedy guess. In hard mode a
    // secret still possible (the strategy's guess only if it is one). With one secret left,
    // that secret. Nullopt when no secret fits the rows, which no game played reaches.
    std::optional<Hint>
    hint(const std::vector<PlayedRow> &position, bool hardMode,
         QDeadlineTimer searchDeadline = QDeadlineTimer(kSearchMs, Qt::PreciseTimer)) const;

    // Nullopt when `guess` (digits 1 to 9, as the cells hold them) could be the secret after
    // the rows; else why not: the digit it holds twice, or the first row it contradicts.
    std::optional<HardModeConflict> hardModeConflict(const std::vector<PlayedRow> &position,
                                                     const Digits &guess) const;

    const Coach &coach() const { return m_coach; }

private:
    std::optional<Digits> searchedGuess(const std::vector<PlayedRow> &position,
                                        const std::vector<Digits> &possible, bool hardMode,
                                        QDeadlineTimer deadline) const;

    Coach m_coach;
};

// A row's four markers in words, in the board's order: "green, red, blank, blank".
QString markersInWords(const RowMarkers &markers);

// What hard mode tells the player who pressed Ok on a guess it refuses.
QString hardModeMessage(const HardModeConflict &conflict);

// Words of the help during a game, for the rules' texts.
class PlayHelpTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorvane::PlayHelpTexts)
};

} // namespace quorvane
