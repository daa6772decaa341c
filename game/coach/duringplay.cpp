// duringplay.cpp: help while a game runs.
#include "coach/duringplay.h"

#include "coach/optimum.h"
#include "coach/strategy.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace quorvane {

namespace {

// Markers as an evaluation gives them: packed from the left. Others fit no secret, and the
// coach, which reads only the markers there are, must not be shown them.
bool packed(const RowMarkers &markers)
{
    bool blank = false;
    for (Marker m : markers) {
        if (m == Marker::Unchanged)
            blank = true;
        else if (blank)
            return false;
    }
    return true;
}

bool allPacked(const std::vector<PlayedRow> &position)
{
    for (const PlayedRow &row : position)
        if (!packed(row.markers))
            return false;
    return true;
}

} // namespace

PlayHelp::PlayHelp() = default;

qsizetype PlayHelp::possibleCount(const std::vector<PlayedRow> &position) const
{
    return allPacked(position) ? m_coach.consistentCount(position) : 0;
}

std::vector<Digits> PlayHelp::possibleSecrets(const std::vector<PlayedRow> &position) const
{
    return allPacked(position) ? m_coach.consistentSecrets(position) : std::vector<Digits>();
}

std::optional<Hint> PlayHelp::hint(const std::vector<PlayedRow> &position, bool hardMode,
                                   QDeadlineTimer searchDeadline) const
{
    const std::vector<Digits> possible = possibleSecrets(position);
    if (possible.empty())
        return std::nullopt;
    const std::optional<Digits> planned = Strategy::shippedGuessAfter(position);
    if (possible.size() == 1)
        return Hint{possible.front(), planned == possible.front(), false};
    if (planned && (!hardMode || std::binary_search(possible.begin(), possible.end(), *planned)))
        return Hint{*planned, true, false};

    if (qsizetype(possible.size()) <= (hardMode ? kSearchSecretsHard : kSearchSecrets)) {
        if (const std::optional<Digits> best =
                searchedGuess(position, possible, hardMode, searchDeadline))
            return Hint{*best, false, true};
    }
    // Past the search's deadline too: the greedy guess takes a millisecond at most.
    const std::optional<GuessFigures> greedy =
        hardMode ? m_coach.bestPossibleGuess(position) : m_coach.bestGuess(position);
    Q_ASSERT(greedy);
    return Hint{greedy->guess, false, false};
}

// The search for the fewest rows (optimum.h) on a game of the position's secrets alone, the
// guesses being those of four different digits, in hard mode the secrets themselves. Later rows
// of hard mode are searched among the same secrets, not only among those still possible then:
// the first guess, the hint, is one hard mode accepts.
std::optional<Digits> PlayHelp::searchedGuess(const std::vector<PlayedRow> &position,
                                              const std::vector<Digits> &possible, bool hardMode,
                                              QDeadlineTimer deadline) const
{
    if (deadline.hasExpired())
        return std::nullopt;
    const CodeGame game = makeDigitGame(m_coach.alphabet(), Marking::Ordered, possible,
                                        hardMode ? possible : m_coach.allSecrets());
    OptimumSearch search(game);
    search.setThreads(OptimumSearch::playThreads());
    search.setDeadline(deadline);
    SecretSet set(possible.size());
    std::iota(set.begin(), set.end(), quint16(0));
    std::vector<Digits> played;
    played.reserve(position.size());
    for (const PlayedRow &row : position)
        played.push_back(row.guess);
    bool exact = false;
    search.solveExact(set, played, &exact);
    const int guess = exact ? search.bestGuess(set) : -1;
    if (guess < 0)
        return std::nullopt;
    return game.guesses[std::size_t(guess)];
}

std::optional<HardModeConflict> PlayHelp::hardModeConflict(const std::vector<PlayedRow> &position,
                                                           const Digits &guess) const
{
    HardModeConflict conflict;
    if (const std::optional<qint16> digit = repeatedDigit(guess)) {
        conflict.kind = HardModeConflict::Kind::RepeatedDigit;
        conflict.digit = *digit;
        return conflict;
    }
    for (std::size_t i = 0; i < position.size(); ++i) {
        const RowMarkers would = evaluateRow(guess, position[i].guess);
        if (would == position[i].markers)
            continue;
        conflict.row = int(i);
        conflict.shown = position[i].markers;
        conflict.wouldShow = would;
        return conflict;
    }
    return std::nullopt;
}

QString markersInWords(const RowMarkers &markers)
{
    QStringList words;
    for (Marker m : markers) {
        switch (m) {
        case Marker::InPlace:
            //: A row's marker: a right digit in the right place.
            words << PlayHelpTexts::tr("green");
            break;
        case Marker::OutOfPlace:
            //: A row's marker: a right digit in another place.
            words << PlayHelpTexts::tr("red");
            break;
        case Marker::Unchanged:
            //: A row's marker left blank: no more of the secret's digits in the guess.
            words << PlayHelpTexts::tr("blank");
            break;
        }
    }
    //: The four markers of a row, from the left, each "green", "red" or "blank".
    return PlayHelpTexts::tr("%1, %2, %3, %4").arg(words[0], words[1], words[2], words[3]);
}

QString hardModeMessage(const HardModeConflict &conflict)
{
    if (conflict.kind == HardModeConflict::Kind::RepeatedDigit)
        //: %1 is a digit.
        return PlayHelpTexts::tr("This guess holds the %1 more than once; the secret's four "
                                 "digits are all different.")
            .arg(conflict.digit);
    //: %1 is the row's number on the board, %2 and %3 its four markers in words.
    return PlayHelpTexts::tr("Row %1 showed %2; were this guess the secret, it would have shown "
                             "%3.")
        .arg(conflict.row + 1)
        .arg(markersInWords(conflict.shown), markersInWords(conflict.wouldShow));
}

} // namespace quorvane
