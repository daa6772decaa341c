// coach.h: the coach: the secrets a position leaves, how a guess splits them, the best guess
// for a position, and the coach's own play.
//
// A position is the rows played so far, each a guess and its markers as the board shows them:
// one marker per secret digit the guess holds, green in its place, red elsewhere, packed from
// the left in the order of the secret's positions (evaluation/rowresult.h). The coach reads
// them as the player does, order and all (Marking::Ordered): green then red tells the in-place
// digit stands before the other in the secret, red then green the reverse, so a row leaves
// fewer secrets than its counts alone. For the classic game the coach can read the counts only
// (Marking::Counts). It keeps the secrets still consistent with the rows (every secret before
// row 1) and splits them by the markers a guess would get. Guesses may repeat a digit and are
// marked as a row is: each secret digit gets one marker, in place when the first place the
// guess holds it is its own.
//
// The greedy guess, among the guesses of four different digits, leaves the fewest secrets to
// expect: the smallest average, over the consistent secrets, of the size of their part. On a tie
// it prefers a guess that could itself be the secret, then the guess whose digits come first.
// Played against every secret it needs 4.625 rows on average on the board (worst 6), 5.268 on
// the classic game by counts (worst 7, whose best possible is 5.213). The coach's own play is
// not greedy: it follows the strategy that needs the fewest rows (strategy.h).
//
// The digits allowed (the alphabet) come in as a parameter: the game's 1 to 9, or 0 to 9 for
// the classic game. A Coach holds the secrets of its alphabet (some 40 kilobytes for the
// board) and nothing else; every figure is computed when asked for, and destroying it frees all.
#pragma once

#include "evaluation/rowresult.h"
#include "state/gamestate.h"

#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace quorvane {

class Symmetry;

// How the coach reads a row's markers.
enum class Marking {
    Ordered, // as the board shows them, in the order of the secret's positions
    Counts,  // how many of each kind only, as in the classic game
};

// A row's markers as one small number under a marking, 0 to kMarkerCodes - 1. Ordered: with k
// markers, 2^k - 1 plus a bit for each red one, the first marker the highest bit; four greens,
// the secret, are 15. Counts: 5 * greens + reds; the secret is 20.
inline constexpr int kMarkerCodes = 31;
int markerCode(const RowMarkers &markers, Marking marking);

// The code of the markers a guess gives the four places of a secret, `unpacked` = the sum of
// marker(i) * 3^i (0 none, 1 in place, 2 elsewhere): markerCode of those markers packed.
int codeOfPlaces(int unpacked, Marking marking);
// The markers of a code; by counts, the greens first.
RowMarkers markersOfCode(int code, Marking marking);
constexpr int winCode(Marking marking)
{
    return marking == Marking::Ordered ? 15 : 20;
}

// One row played: a guess and the markers it got.
struct PlayedRow
{
    Digits guess{};
    RowMarkers markers{};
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
    RowMarkers markers{}; // as the coach reads them (by counts: the greens first)
    qsizetype secrets = 0;
};

// One row of a game looked back on.
struct RowReview
{
    PlayedRow row;
    qsizetype consistentBefore = 0; // secrets consistent with the rows before this one
    qsizetype consistentAfter = 0;  // ... and with this one
    GuessFigures played;            // the player's guess in the position before the row
};

// A game looked back on, row by row.
struct GameReview
{
    std::vector<RowReview> rows;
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
    explicit Coach(std::vector<qint16> alphabet = boardAlphabet(),
                   Marking marking = Marking::Ordered);
    ~Coach();
    Coach(const Coach &) = delete;
    Coach &operator=(const Coach &) = delete;

    const std::vector<qint16> &alphabet() const { return m_alphabet; }
    Marking marking() const { return m_marking; }
    qsizetype secretCount() const { return qsizetype(m_secrets.size()); }

    // The markers `guess` gets against `secret`, as the coach reads them: by counts, the
    // greens first.
    RowMarkers markers(const Digits &secret, const Digits &guess) const;

    qsizetype consistentCount(const std::vector<PlayedRow> &position) const;
    std::vector<Digits> consistentSecrets(const std::vector<PlayedRow> &position) const;

    // The consistent secrets split by the markers `guess` would get; only parts that are not
    // empty, in the order of their marker codes.
    std::vector<SplitPart> split(const std::vector<PlayedRow> &position, const Digits &guess) const;

    // `guess` in the position. With no consistent secret, expectedLeft is 0.
    GuessFigures figures(const std::vector<PlayedRow> &position, const Digits &guess) const;

    // The coach's best guess in the position, a guess of four different digits; nullopt when
    // no secret is consistent with it.
    std::optional<GuessFigures> bestGuess(const std::vector<PlayedRow> &position) const;
    // The same among the secrets still possible only: the best guess that could itself be the
    // secret, as a player who never guesses against the rows must choose.
    std::optional<GuessFigures> bestPossibleGuess(const std::vector<PlayedRow> &position) const;

    // The greedy guesses against `secret`, each the best guess after the rows before it, up to
    // and including the secret; none for a secret not among allSecrets().
    std::vector<Digits> greedyPlay(const Digits &secret) const;

    // Every row of a game against `secret`: a few milliseconds, for a window to show at once.
    GameReview review(const Digits &secret, const std::vector<Digits> &guesses) const;

    // The greedy play against every secret, from its whole tree of decisions: a few tenths of
    // a second, for tests and tools rather than a window.
    CoachStrength greedyStrength() const;

    // Every secret of the alphabet, in the order of their digits.
    const std::vector<Digits> &allSecrets() const { return m_secrets; }

private:
    struct Node;
    struct GuessAdds;

    Node root() const;
    void narrow(Node &node, const PlayedRow &row) const;
    Node nodeOf(const std::vector<PlayedRow> &position) const;
    GuessAdds addsOf(const Digits &guess) const;
    std::array<int, kMarkerCodes> partsOf(const Node &node,
                                          const Digits &guess) const; // by marker code
    GuessFigures figuresIn(const Node &node, const Digits &guess) const;
    Symmetry symmetryOf(const Node &node) const;
    // Index into m_secrets, -1 for an empty node; `possibleOnly`: among the node's secrets.
    int bestIn(const Node &node, bool possibleOnly = false) const;
    qint64 treeRows(Node &node, int depth, CoachStrength &strength) const;

    std::vector<qint16> m_alphabet;
    Marking m_marking = Marking::Ordered;
    std::array<quint8, 81> m_codeOfPlaces{}; // a code by the markers of each secret place
    std::vector<Digits> m_secrets;
    // Per secret, the place of each of its digits in the alphabet, a nibble each from the
    // first.
    std::vector<quint16> m_places;
};

} // namespace quorvane
