// recordformat.cpp: an ended game's record as text, and what makes a record whole.
#include "state/recordformat.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

bool isDigit(qint16 digit)
{
    return digit >= 1 && digit <= 9;
}

bool isSecret(const Digits &secret)
{
    return std::all_of(secret.begin(), secret.end(), isDigit) && !hasRepeatedDigits(secret);
}

bool isGuess(const Digits &guess)
{
    return std::all_of(guess.begin(), guess.end(), isDigit);
}

// Markers as an evaluation gives them: the coloured ones first.
bool isPacked(const RowMarkers &markers)
{
    const auto firstBlank = std::find(markers.begin(), markers.end(), Marker::Unchanged);
    return std::all_of(firstBlank, markers.end(), [](Marker m) { return m == Marker::Unchanged; });
}

bool rowsAreWellFormed(const GameRecord &game)
{
    if (!game.rowsKept)
        return game.secret == Digits{} && game.rows.isEmpty();
    if (!isSecret(game.secret) || game.rows.size() != game.rowsUsed)
        return false;
    for (const PlayedGuess &row : game.rows) {
        if (!isGuess(row.guess) || !isPacked(row.markers))
            return false;
    }
    // A win ends with the secret; rowsUsed is at least 1 for a win.
    return game.outcome != GameOutcome::Won || game.rows.last().guess == game.secret;
}

constexpr struct
{
    HelpKind kind;
    char letter;
} kHelpLetters[] = {{HelpKind::Count, 'C'}, {HelpKind::List, 'L'}, {HelpKind::Hint, 'H'}};

// The letter of a kind of help; 0 for a kind this version does not know.
char letterFor(HelpKind kind)
{
    for (const auto &entry : kHelpLetters) {
        if (entry.kind == kind)
            return entry.letter;
    }
    return 0;
}

// Help is asked for in the open row: one the game reached, never after a win, and never one
// before the row of an earlier use, since rows only ever open downwards.
bool helpIsWellFormed(const GameRecord &game)
{
    const int lastOpen = std::min(
        game.outcome == GameOutcome::Won ? game.rowsUsed - 1 : game.rowsUsed, kBoardRows - 1);
    int earlier = 0;
    for (const HelpUse &use : game.help) {
        if (!letterFor(use.kind) || use.row < earlier || use.row > lastOpen)
            return false;
        earlier = use.row;
    }
    return true;
}

} // namespace

bool isWellFormed(const GameRecord &game)
{
    const bool rowsFit = game.outcome == GameOutcome::Won
                             ? game.rowsUsed >= 1 && game.rowsUsed <= kBoardRows
                             : game.rowsUsed >= 0 && game.rowsUsed <= kBoardRows;
    return game.started.isValid() && game.seconds >= 0 && rowsFit &&
           std::isfinite(game.scoreChange) && std::isfinite(game.scoreAfter) &&
           rowsAreWellFormed(game) && helpIsWellFormed(game);
}

QByteArray recordDigits(const Digits &digits)
{
    QByteArray text;
    for (qint16 digit : digits)
        text += char('0' + digit);
    return text;
}

// Four digits 1 to 9, or nullopt.
std::optional<Digits> digitsFromRecord(QByteArrayView text)
{
    Digits digits{};
    if (text.size() != qsizetype(digits.size()))
        return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        digits[i] = qint16(text[i] - '0');
        if (!isDigit(digits[i]))
            return std::nullopt;
    }
    return digits;
}

namespace {

constexpr struct
{
    Marker marker;
    char letter;
} kMarkerLetters[] = {{Marker::InPlace, 'P'}, {Marker::OutOfPlace, 'O'}, {Marker::Unchanged, '-'}};

// One row as stored: "1234:OP--".
constexpr int kRowTextBytes = 9;

} // namespace

QByteArray recordRows(const QList<PlayedGuess> &rows)
{
    QByteArray text;
    for (const PlayedGuess &row : rows) {
        if (!text.isEmpty())
            text += ',';
        text += recordDigits(row.guess) + ':';
        for (Marker marker : row.markers) {
            for (const auto &entry : kMarkerLetters) {
                if (entry.marker == marker)
                    text += entry.letter;
            }
        }
    }
    return text;
}

namespace {

std::optional<RowMarkers> markersFrom(QByteArrayView text)
{
    RowMarkers markers{};
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const auto entry = std::find_if(std::begin(kMarkerLetters), std::end(kMarkerLetters),
                                        [&](const auto &e) { return e.letter == text[i]; });
        if (entry == std::end(kMarkerLetters))
            return std::nullopt;
        markers[i] = entry->marker;
    }
    return markers;
}

} // namespace

std::optional<QList<PlayedGuess>> rowsFromRecord(QByteArrayView text)
{
    QList<PlayedGuess> rows;
    // Rows of kRowTextBytes, a comma between two.
    const qsizetype count = (text.size() + 1) / (kRowTextBytes + 1);
    // No rows is the empty text, and nothing else: a stray byte is not "no rows".
    const qsizetype length = count == 0 ? 0 : count * (kRowTextBytes + 1) - 1;
    if (count > kBoardRows || length != text.size())
        return std::nullopt;
    rows.reserve(count);
    for (qsizetype r = 0; r < count; ++r) {
        const qsizetype at = r * (kRowTextBytes + 1);
        const QByteArrayView row = text.sliced(at, kRowTextBytes);
        const std::optional<Digits> guess = digitsFromRecord(row.first(4));
        const std::optional<RowMarkers> markers = markersFrom(row.sliced(5));
        if (!guess || row[4] != ':' || !markers ||
            (r + 1 < count && text[at + kRowTextBytes] != ','))
            return std::nullopt;
        rows.append({*guess, *markers});
    }
    return rows;
}

QByteArray recordHelp(const QList<HelpUse> &help)
{
    QByteArray text;
    for (const HelpUse &use : help) {
        if (!text.isEmpty())
            text += ',';
        text += QByteArray::number(use.row + 1) + letterFor(use.kind);
    }
    return text;
}

// The uses of help in "1C,10H" ("" for none), or nullopt for text of any other form.
std::optional<QList<HelpUse>> helpFromRecord(QByteArrayView text)
{
    QList<HelpUse> help;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype comma = text.indexOf(',', at);
        if (comma < 0)
            comma = text.size();
        else if (comma + 1 == text.size())
            return std::nullopt; // a comma with no use after it
        // "1" to "9" or "10", then the letter.
        const QByteArrayView use = text.sliced(at, comma - at);
        if (use.size() < 2)
            return std::nullopt;
        const QByteArrayView row = use.chopped(1);
        const auto entry = std::find_if(std::begin(kHelpLetters), std::end(kHelpLetters),
                                        [&](const auto &e) { return e.letter == use.back(); });
        const bool rowFits = (row.size() == 1 && row[0] >= '1' && row[0] <= '9') || row == "10";
        if (!rowFits || entry == std::end(kHelpLetters))
            return std::nullopt;
        help.append({row == "10" ? 9 : row[0] - '1', entry->kind});
        at = comma + 1;
    }
    return help;
}

} // namespace quorvane
