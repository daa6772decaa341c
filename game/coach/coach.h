// coach.h: the coach: the secrets a position leaves, how a guess splits them, the best guess
// for a position, and the coach's own play.
//
// A position is the rows played so far, each a guess and how many markers of each kind it got.
// The coach keeps the secrets still consistent with them (every secret before row 1) and splits
// them by the markers a guess would get. Guesses may repeat a digit and are counted as a row is
// (evaluation/rowresult.h): each secret digit gets one marker, in place when the first place the
// guess holds it is its own. Only the counts are read, as in the classic game; the order the
// markers stand in on the board (the secret's order) is not.
//
// The best guess, among the guesses of four different digits, leaves the fewest secrets to
// expect: the smallest average, over the consistent secrets, of the size of their part. On a tie
// it prefers a guess that could itself be the secret, then the guess whose digits come first.
// Played against every secret this needs the fewest rows of the greedy measures we tried within
// seven rows: 4.970 rows on average on the board, 5.268 on the classic variant (whose best
// possible is 5.213). Entropy averages a little less but needs eight rows for a classic secret;
// the most parts and the smallest largest part average more. It is also the figure the review
// shows, so no guess of four different digits shows fewer secrets to expect than the coach's.
// (A guess that repeats a digit can, rarely, leave fewer.)
//
// The digits allowed (the alphabet) come in as a parameter: the game's 1 to 9, or 0 to 9 for
// the classic variant. A Coach holds the secrets of its alphabet (some 40 kilobytes for the
// board) and nothing else; every figure is computed when asked for, and destroying it frees all.
#pragma once

#include "mainwindow/round.h"
#include "state/gamestate.h"

#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace quorvane {

// One row played: a guess and how many markers of each kind it got.
struct PlayedRow
{
    Digits guess{};
    MarkerCounts counts;
};

// A guess in a position, with the secrets to expect after it.
struct GuessFigures
{
    Digits guess{};
    double expectedLeft = 0.0; // the average, over the consistent secrets, of their part's size
    bool couldBeSecret = false;
};

// One part of a split: the secrets that would give a guess the same markers.
struct SplitPart
{
    MarkerCounts counts;
    qsizetype secrets = 0;
};

// One row of a game looked back on.
struct RowReview
{
    PlayedRow row;
    qsizetype consistentBefore = 0; // secrets consistent with the rows before this one
    qsizetype consistentAfter = 0;  // ... and with this one
    GuessFigures played;            // the player's guess in the position before the row
    GuessFigures best;              // the coach's best guess in the same position
};

// A game looked back on: its rows, and how the coach would have played against its secret.
struct GameReview
{
    std::vector<RowReview> rows;
    std::vector<Digits> coachGuesses; // the last one is the secret
};

// The coach's own play against every secret.
struct CoachStrength
{
    qsizetype secrets = 0;
    qint64 totalRows = 0; // summed over the secrets
    int worstRows = 0;
    std::vector<qsizetype> secretsByRows; // [k]: the secrets found in row k (index 0 unused)
    std::vector<int> rowsBySecret;        // in the order of Coach::allSecrets()

    double averageRows() const { return secrets ? double(totalRows) / double(secrets) : 0.0; }
};

class Coach
{
public:
    static std::vector<qint16> boardAlphabet();   // 1 to 9: 3024 secrets
    static std::vector<qint16> classicAlphabet(); // 0 to 9: 5040 secrets

    // `alphabet`: at least four different digits, each 0 to 15.
    explicit Coach(std::vector<qint16> alphabet = boardAlphabet());
    ~Coach();
    Coach(const Coach &) = delete;
    Coach &operator=(const Coach &) = delete;

    const std::vector<qint16> &alphabet() const { return m_alphabet; }
    qsizetype secretCount() const { return qsizetype(m_secrets.size()); }

    // The markers `guess` gets against `secret`, counted as a row counts them.
    MarkerCounts markerCounts(const Digits &secret, const Digits &guess) const;

    qsizetype consistentCount(const std::vector<PlayedRow> &position) const;
    std::vector<Digits> consistentSecrets(const std::vector<PlayedRow> &position) const;

    // The consistent secrets split by the markers `guess` would get; only parts that are not
    // empty, in order of the counts (in place, then not in place).
    std::vector<SplitPart> split(const std::vector<PlayedRow> &position, const Digits &guess) const;

    // `guess` in the position. With no consistent secret, expectedLeft is 0.
    GuessFigures figures(const std::vector<PlayedRow> &position, const Digits &guess) const;

    // The coach's best guess in the position, a guess of four different digits; nullopt when
    // no secret is consistent with it.
    std::optional<GuessFigures> bestGuess(const std::vector<PlayedRow> &position) const;

    // The coach's own guesses against `secret`, each its best guess after the rows before it,
    // up to and including the secret; none for a secret not among allSecrets().
    std::vector<Digits> play(const Digits &secret) const;
    int rowsNeeded(const Digits &secret) const { return int(play(secret).size()); }

    // Every row of a game against `secret`, and the coach's own play against it.
    GameReview review(const Digits &secret, const std::vector<Digits> &guesses) const;

    // The coach's play against every secret, from its whole tree of decisions: a few tenths of
    // a second, for tests and tools rather than a window.
    CoachStrength strength() const;

    // Every secret of the alphabet, in the order of their digits.
    const std::vector<Digits> &allSecrets() const { return m_secrets; }

private:
    struct Node;
    struct GuessAdds;
    struct Symmetry;

    Node root() const;
    void narrow(Node &node, const PlayedRow &row) const;
    Node nodeOf(const std::vector<PlayedRow> &position) const;
    GuessAdds addsOf(const Digits &guess) const;
    std::array<int, 21> partsOf(const Node &node, const Digits &guess) const; // by marker code
    GuessFigures figuresIn(const Node &node, const Digits &guess) const;
    Symmetry symmetryOf(const Node &node) const;
    int bestIn(const Node &node) const; // index into m_secrets, -1 for an empty node
    qint64 treeRows(Node &node, int depth, CoachStrength &strength) const;

    std::vector<qint16> m_alphabet;
    std::vector<Digits> m_secrets;
    // Per secret, the place of each of its digits in the alphabet, a nibble each from the
    // first; and a bit for each alphabet place it holds.
    std::vector<quint16> m_places, m_masks;
};

} // namespace quorvane
