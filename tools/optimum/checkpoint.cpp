// checkpoint.cpp: what a long search has proven, kept in a file to go on from.
#include "checkpoint.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace quorvane {

namespace {

// Saves the state of a search to a file and loads it back. The writer serialises everything into
// one byte array in memory, then puts it behind a text line and followed by its checksum. The
// reader works from the outside in: text line, checksum, search settings, game digest, and only
// then parts, bounds and table entries. Both sides must name the same fields in the same order,
// with the same integer widths and stream version, so a change to one needs the same change to the
// other and a new format number.
const QByteArray kFirstLine = QByteArrayLiteral("quorvane_optimum checkpoint");

// The reader compares this line whole, so raising either number refuses each file written before.
// With kFormat at 1 it starts "quorvane_optimum checkpoint format 1 table ".
QByteArray firstLine()
{
    return kFirstLine + " format " + QByteArray::number(Checkpoint::kFormat) + " table " +
           QByteArray::number(OptimumSearch::kTableVersion) + '\n';
}

// Used for error messages only: {3, 7} gives "parts 3,7", and an empty list means no restriction.
QString partsText(const std::vector<int> &only)
{
    if (only.empty())
        return QStringLiteral("every part");
    QStringList codes;
    for (int code : only)
        codes << QString::number(code);
    return QStringLiteral("parts ") + codes.join(u',');
}

QString gameText(const Checkpoint &c)
{
    return QStringLiteral("%1%2, %3")
        .arg(c.game, c.repeats ? QStringLiteral(" with repeated digits") : QString(),
             partsText(c.only));
}

// No length is written, so operator>> has to take exactly four values back.
QDataStream &operator<<(QDataStream &s, const Digits &d)
{
    return s << d[0] << d[1] << d[2] << d[3];
}

QDataStream &operator>>(QDataStream &s, Digits &d)
{
    return s >> d[0] >> d[1] >> d[2] >> d[3];
}

} // namespace

// Hashes the raw memory of the arrays one after another. The order of the add() calls and the
// element types are thus part of the digest: changing either makes existing checkpoints look like
// those of another game.
QByteArray gameDigest(const CodeGame &game)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto add = [&](const auto &values) {
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(values.data()),
                                    qsizetype(values.size() * sizeof(values[0]))));
    };
    add(game.secrets);
    add(game.guesses);
    add(game.alphabet);
    add(game.markers);
    const std::array<int, 4> rest{game.winCode, game.parts, int(game.placesExchange),
                                  int(game.placesReverse)};
    add(rest);
    return hash.result();
}

bool writeCheckpoint(const QString &path, const Checkpoint &checkpoint, const SolvedTable &table,
                     qint64 *entries, QString *error)
{
    QByteArray contents;
    {
        QDataStream s(&contents, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_0);
        s << checkpoint.game << checkpoint.repeats << quint32(checkpoint.only.size());
        for (int code : checkpoint.only)
            s << qint32(code);
        s << checkpoint.digest;
        s << quint32(checkpoint.done.size());
        for (const auto &[at, part] : checkpoint.done) {
            s << qint32(at.first) << qint32(at.second) << qint32(part.cost) << qint32(part.lower)
              << part.exact << part.seconds << quint32(part.nodes.size());
            for (const auto &[node, guess] : part.nodes)
                s << node << guess;
        }
        s << quint32(checkpoint.bounds.size());
        for (const auto &[at, bound] : checkpoint.bounds)
            s << qint32(at.first) << qint32(at.second) << qint32(bound);
        // The entries, then their count: the table may grow while it is copied.
        qint64 count = 0;
        table.forEach([&](const SolvedTable::Key &key, const SolvedTable::Entry &entry) {
            s << quint8(1) << key.a << key.b << qint32(entry.bound) << qint32(entry.guess)
              << entry.exact;
            ++count;
        });
        // The 0 byte ends the list, as each entry is preceded by a 1. Two entries are stored as 1,
        // entry, 1, entry, 0, 2, and the reader checks its own tally against that last number.
        s << quint8(0) << count;
        *entries = count;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write(firstLine());
    QDataStream s(&file);
    s.setVersion(QDataStream::Qt_6_0);
    s << contents << QCryptographicHash::hash(contents, QCryptographicHash::Sha256);
    // commit() also fails if an earlier write to the file did, which covers the first line, whose
    // result is not looked at above. Until it succeeds, a previous checkpoint at `path` stays as
    // it was.
    if (s.status() != QDataStream::Ok || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool readCheckpoint(const QString &path, const Checkpoint &expected, Checkpoint *checkpoint,
                    SolvedTable *table, qint64 *entries, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return false;
    }
    // The limit keeps a foreign file without line breaks from being read whole.
    const QByteArray line = file.readLine(200);
    if (!line.startsWith(kFirstLine + ' ')) {
        *error = QStringLiteral("is not a checkpoint of quorvane_optimum");
        return false;
    }
    if (line != firstLine()) {
        *error = QStringLiteral("was written by another version of the search (%1); this one "
                                "reads %2 only")
                     .arg(QString::fromLatin1(line.mid(kFirstLine.size() + 1).trimmed()),
                          QString::fromLatin1(firstLine().mid(kFirstLine.size() + 1).trimmed()));
        return false;
    }
    QByteArray contents, digest;
    {
        QDataStream s(&file);
        s.setVersion(QDataStream::Qt_6_0);
        s >> contents >> digest;
        // Bytes after the checksum are refused too, as the checksum does not cover them.
        if (s.status() != QDataStream::Ok || !file.atEnd() ||
            digest != QCryptographicHash::hash(contents, QCryptographicHash::Sha256)) {
            *error = QStringLiteral("is damaged: its checksum does not match what it holds");
            return false;
        }
    }
    QDataStream s(contents);
    s.setVersion(QDataStream::Qt_6_0);
    Checkpoint c;
    quint32 count = 0;
    s >> c.game >> c.repeats >> count;
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        qint32 code = 0;
        s >> code;
        c.only.push_back(code);
    }
    s >> c.digest;
    // Checked before the comparisons, so that a short read is reported as damage and not as
    // another search.
    if (s.status() != QDataStream::Ok) {
        *error = QStringLiteral("is damaged: it cannot be read");
        return false;
    }
    // The part lists are compared in order: {3, 7} and {7, 3} would count as different searches.
    // runSearch() sorts its list and drops duplicates first.
    if (c.game != expected.game || c.repeats != expected.repeats || c.only != expected.only) {
        *error = QStringLiteral("is of another search: %1, where this one is of %2")
                     .arg(gameText(c), gameText(expected));
        return false;
    }
    if (c.digest != expected.digest) {
        *error = QStringLiteral("is of another game of the name %1: its secrets, guesses or "
                                "markers differ from this one's")
                     .arg(c.game);
        return false;
    }
    s >> count;
    // The status check ends the loop early when the count promises more than the contents hold.
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        qint32 first = 0, code = 0, cost = 0, lower = 0;
        quint32 nodes = 0;
        CheckpointPart part;
        s >> first >> code >> cost >> lower >> part.exact >> part.seconds >> nodes;
        part.cost = cost;
        part.lower = lower;
        for (quint32 k = 0; k < nodes && s.status() == QDataStream::Ok; ++k) {
            QString node;
            Digits guess{};
            s >> node >> guess;
            part.nodes[node] = guess;
        }
        c.done[{first, code}] = std::move(part);
    }
    s >> count;
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        qint32 first = 0, code = 0, bound = 0;
        s >> first >> code >> bound;
        c.bounds[{first, code}] = bound;
    }
    qint64 read = 0;
    // A failed read leaves `more` at 0 and also ends the loop; the status check after it tells the
    // two apart.
    for (quint8 more = 1; s.status() == QDataStream::Ok;) {
        s >> more;
        if (!more)
            break;
        SolvedTable::Key key;
        qint32 bound = 0, guess = 0;
        bool exact = false;
        s >> key.a >> key.b >> bound >> guess >> exact;
        if (s.status() == QDataStream::Ok) {
            // Entries go into the caller's table as they are read, before the final check, while
            // `*checkpoint` and `*entries` are set only on success. After a false return the table
            // may therefore already hold some of them.
            table->store(key, {bound, guess, exact});
            ++read;
        }
    }
    qint64 written = -1;
    s >> written;
    if (s.status() != QDataStream::Ok || written != read || !s.atEnd()) {
        *error = QStringLiteral("is damaged: it cannot be read");
        return false;
    }
    *entries = read;
    *checkpoint = std::move(c);
    return true;
}

} // namespace quorvane
