// recordformat.h: an ended game's record as the history keeps it in text, and what makes a
// record whole. Plain rules: the history stores and reads these texts, the fuzz target and the
// unit tests read them without any database.
#pragma once

#include "state/gamerecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace quorvane {

// A record that could have been played: a valid start, a time, rows within the board, a
// secret of four different digits and rows of digits 1 to 9 with packed markers where the rows
// are kept, a win that ends with the secret, and help asked for in rows the game opened, in
// order.
bool isWellFormed(const GameRecord &game);

// Four digits as "1234"; read back from exactly four digits 1 to 9, else nullopt.
QByteArray recordDigits(const Digits &digits);
std::optional<Digits> digitsFromRecord(QByteArrayView text);

// Rows as "1234:PO--,5678:----" (P in place, O not in place, - none), at most the board's rows;
// read back from that form only.
QByteArray recordRows(const QList<PlayedGuess> &rows);
std::optional<QList<PlayedGuess>> rowsFromRecord(QByteArrayView text);

// The uses of help as "1C,10H" (the row from 1, C count, L list, H hint; "" for none); read
// back from that form only.
QByteArray recordHelp(const QList<HelpUse> &help);
std::optional<QList<HelpUse>> helpFromRecord(QByteArrayView text);

} // namespace quorvane
