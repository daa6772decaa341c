// checkpoint.h: what a long search has proven, kept in a file to go on from.
//
// A checkpoint holds only facts: the parts of the first guesses already solved (their cost,
// their lower bound, and the strategy when it is not the search's own), the lower bound proven
// of every part not yet solved, and the table of sets solved or cut (their least cost, or a lower
// bound of it). Any of it, taken at any moment of a search, is true of the game; a search that
// starts from it ends at the same least costs as one that never stopped.
//
// The file: a first line of text, "quorvane_optimum checkpoint format F table T", then the
// contents and their SHA-256, each as a QDataStream byte array. The contents begin with the game
// they are of (its name, whether guesses repeat digits, the parts searched, and a digest of its
// secrets, guesses and markers). A file of another format or table version, of another game, or
// whose digest does not match is refused, saying which.
#pragma once

#include "coach/optimum.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace quorvane {

struct CheckpointPart
{
    int cost = 0;
    int lower = 0;
    bool exact = false;
    double seconds = 0;
    std::map<QString, Digits> nodes; // the strategy found, when not proven
};

struct Checkpoint
{
    static constexpr int kFormat = 1;

    QString game;          // as the command names it
    bool repeats = false;  // guesses may repeat a digit
    std::vector<int> only; // the parts searched (empty: all)
    QByteArray digest;     // of the game's secrets, guesses and markers: gameDigest()
    // (first guess, as its index among the guesses; part code) -> the part solved.
    std::map<std::pair<int, int>, CheckpointPart> done;
    // (first guess, part code) -> a lower bound proven of a part not yet solved.
    std::map<std::pair<int, int>, int> bounds;
};

QByteArray gameDigest(const CodeGame &game);

// Writes the checkpoint and the table's entries to `path` atomically: a temporary file renamed
// into its place once complete. False with a reason when it could not.
bool writeCheckpoint(const QString &path, const Checkpoint &checkpoint, const SolvedTable &table,
                     qint64 *entries, QString *error);

// Reads a checkpoint for a run of `expected`'s game, name, repeats and parts; its table's entries
// go into `table`. False with a reason when the file is refused.
bool readCheckpoint(const QString &path, const Checkpoint &expected, Checkpoint *checkpoint,
                    SolvedTable *table, qint64 *entries, QString *error);

} // namespace quorvane
