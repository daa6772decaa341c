// strategy.cpp: the coach's own play, read from its text.
#include "coach/strategy.h"

#include <QList>

// Plays a fixed tree of guesses written as text, where a node is named by the marker codes met on
// the way to it. One route parses the whole text into a Strategy: parse() reads nodes and header,
// walkStrategy() plays the nodes against the coach's secrets, and checkParts() then holds the
// header against that walk, so it needs the walk's figures first. The shipped... functions other
// than shipped() take the second route: they scan the built-in text for one node at a time, with
// no parsing and no check of the header.
extern const char kShippedStrategy[];
extern const unsigned kShippedStrategySize;

namespace quorvane {

namespace {

// The first guess has the path "-", which is dropped once a code follows: "-" with code 7 gives
// "7", and "7" with code 3 gives "7.3". The nodes in the text must be named in just this way, or a
// lookup misses them.
QString extended(const QString &path, int code)
{
    return path == QLatin1String("-") ? QString::number(code)
                                      : path + QLatin1Char('.') + QString::number(code);
}

// Takes exactly four ASCII digits and gives nothing for other input, a text cut short included.
// Repeated digits are accepted here.
std::optional<Digits> digitsFrom(const QByteArray &text)
{
    if (text.size() != 4)
        return std::nullopt;
    Digits d{};
    for (int i = 0; i < 4; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        d[std::size_t(i)] = qint16(text[i] - '0');
    }
    return d;
}

// The guess of a node of the shipped strategy, searched for in its text.
std::optional<Digits> shippedNode(const QString &path)
{
    const QByteArray text =
        QByteArray::fromRawData(kShippedStrategy, qsizetype(kShippedStrategySize));
    // The newline and the closing space pin the whole name: a search for path 7 stops neither at
    // "7.3" nor at "17". The newline also means that a node can be found only when some line
    // stands before it.
    const QByteArray key = "\nnode " + path.toLatin1() + ' ';
    const qsizetype at = text.indexOf(key);
    return at < 0 ? std::nullopt : digitsFrom(text.mid(at + key.size(), 4));
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

// Every figure of the header against the walk: the secrets, each part's secrets and rows (the
// rows after the first, summed over its secrets), and the lower bound, which is the first row
// of every secret and the parts' bounds.
bool Strategy::checkParts(const Strategy &strategy, const std::vector<Digits> &secrets,
                          qint64 statedSecrets, QString *error)
{
    if (statedSecrets != qint64(secrets.size()))
        return fail(error, QStringLiteral("the header says %1 secrets, the strategy plays against "
                                          "%2")
                               .arg(statedSecrets)
                               .arg(secrets.size()));
    // The walk has already succeeded, so for a set that is not empty the first guess is there.
    const Digits first = strategy.m_nodes.value(QStringLiteral("-"));
    QHash<int, Part> walked;
    for (std::size_t i = 0; i < secrets.size(); ++i) {
        const int code = markerCode(evaluateRow(secrets[i], first), Marking::Ordered);
        if (code == winCode(Marking::Ordered))
            continue;
        Part &part = walked[code];
        ++part.secrets;
        // rowsBySecret is read by position, so `secrets` must be the list the walk was given, in
        // the same order. The first row is left out because the count of secrets already pays for
        // it. Take three secrets found in 1, 2 and 3 rows, the last two in one part: that part has
        // 2 secrets and 1 + 2 = 3 rows, and with a lower bound of 3 the whole bound is 3 + 3 = 6.
        part.rows += strategy.m_figures.rowsBySecret[i] - 1;
    }
    qint64 lower = statedSecrets;
    for (auto it = strategy.m_parts.cbegin(); it != strategy.m_parts.cend(); ++it) {
        if (!walked.contains(it.key()))
            return fail(error, QStringLiteral("the header has a part %1 that the first guess "
                                              "does not make")
                                   .arg(it.key()));
        lower += it->lower;
    }
    // The loop above refuses stated parts the walk never met; this one refuses met parts that are
    // not stated. Together they make the two sets of codes equal.
    for (auto it = walked.cbegin(); it != walked.cend(); ++it) {
        const auto stated = strategy.m_parts.constFind(it.key());
        if (stated == strategy.m_parts.cend())
            return fail(error, QStringLiteral("part %1 is missing from the header").arg(it.key()));
        if (stated->secrets != it->secrets || stated->rows != it->rows)
            return fail(error, QStringLiteral("part %1: the header says %2 secrets and %3 rows, "
                                              "the strategy plays %4 and %5")
                                   .arg(it.key())
                                   .arg(stated->secrets)
                                   .arg(stated->rows)
                                   .arg(it->secrets)
                                   .arg(it->rows));
        if (stated->lower > stated->rows)
            return fail(error,
                        QStringLiteral("part %1: a lower bound above its rows").arg(it.key()));
    }
    if (lower != strategy.m_lower)
        return fail(error, QStringLiteral("the lower bound %1 is not the secrets and the parts' "
                                          "bounds, %2")
                               .arg(strategy.m_lower)
                               .arg(lower));
    return true;
}

// Follows the guesses for each secret from the first node until one is marked as the win.
// `figures` is written only when every secret was found, so a failed walk leaves the caller's
// figures as they were.
bool walkStrategy(const std::function<std::optional<Digits>(const QString &)> &guessAt,
                  const std::vector<Digits> &secrets,
                  const std::function<int(const Digits &, const Digits &)> &mark, int winCode,
                  StrategyFigures *figures, QString *error)
{
    StrategyFigures result;
    result.secretsByRows.assign(1, 0);
    for (const Digits &secret : secrets) {
        QString path = QStringLiteral("-");
        int rows = 0;
        for (;;) {
            const std::optional<Digits> guess = guessAt(path);
            if (!guess)
                return fail(error, QStringLiteral("no guess at %1").arg(path));
            ++rows;
            const int code = mark(*guess, secret);
            if (code == winCode)
                break;
            // Tested after the win, so a secret found in row 10 still counts. It also ends the
            // walk when guessAt never runs out of guesses.
            if (rows == 10)
                return fail(error, QStringLiteral("a secret not found in 10 rows"));
            path = extended(path, code);
        }
        result.totalRows += rows;
        result.worstRows = std::max(result.worstRows, rows);
        // The index is the number of rows, so entry 0 stays 0. A first secret found in 4 rows
        // grows the list from 1 entry to 5.
        if (result.secretsByRows.size() <= std::size_t(rows))
            result.secretsByRows.resize(std::size_t(rows) + 1);
        ++result.secretsByRows[std::size_t(rows)];
        result.rowsBySecret.push_back(rows);
    }
    if (figures)
        *figures = std::move(result);
    return true;
}

std::optional<Strategy> Strategy::parse(const QByteArray &text, QString *error)
{
    Strategy strategy;
    // No walk gives a negative figure, so a header that lacks one of these lines fails the
    // comparison below.
    qint64 total = -1, worst = -1, secrets = -1;
    bool twice = false;
    QList<qint64> byRows;
    const QList<QByteArray> lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QByteArray line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Each single space separates, so a doubled one adds an empty word and changes the count
        // the branches below test.
        const QList<QByteArray> words = line.split(' ');
        const QByteArray &key = words.front();
        bool ok = true;
        if (key == "node" && words.size() == 3) {
            const std::optional<Digits> guess = digitsFrom(words[2]);
            ok = guess.has_value();
            if (ok)
                strategy.m_nodes.insert(QString::fromLatin1(words[1]), *guess);
        } else if (key == "part" && words.size() == 5) {
            bool a = false, b = false, c = false, d = false;
            const int code = words[1].toInt(&a);
            // Looked up before the insert, which would replace the earlier part of the same code
            // and hide the repeat.
            twice = twice || strategy.m_parts.contains(code);
            strategy.m_parts.insert(
                code, {words[2].toLongLong(&b), words[3].toLongLong(&c), words[4].toLongLong(&d)});
            ok = a && b && c && d && !twice;
        } else if (key == "secrets" && words.size() == 2) {
            secrets = words[1].toLongLong(&ok);
        } else if (key == "total" && words.size() == 2) {
            total = words[1].toLongLong(&ok);
        } else if (key == "worst" && words.size() == 2) {
            worst = words[1].toLongLong(&ok);
        } else if (key == "lower" && words.size() == 2) {
            strategy.m_lower = words[1].toLongLong(&ok);
        } else if (key == "rows") {
            for (int i = 1; i < words.size() && ok; ++i)
                byRows << words[i].toLongLong(&ok);
        } else {
            ok = false;
        }
        if (!ok) {
            fail(error, QStringLiteral("line %1 cannot be read").arg(n + 1));
            return std::nullopt;
        }
    }

    const Coach coach;
    const auto guessAt = [&](const QString &path) -> std::optional<Digits> {
        const auto found = strategy.m_nodes.constFind(path);
        if (found == strategy.m_nodes.cend())
            return std::nullopt;
        return *found;
    };
    const auto mark = [](const Digits &guess, const Digits &secret) {
        // The walk passes the guess first, while evaluateRow takes the secret first.
        return markerCode(evaluateRow(secret, guess), Marking::Ordered);
    };
    if (!walkStrategy(guessAt, coach.allSecrets(), mark, winCode(Marking::Ordered),
                      &strategy.m_figures, error))
        return std::nullopt;
    const StrategyFigures &f = strategy.m_figures;
    // Entry 0 is dropped, as the header's counts begin at one row. Secrets found in 1, 2 and 2
    // rows give {0, 1, 2}, which matches "rows 1 2", a total of 5 and a worst of 2. The lengths
    // must agree too, so a trailing zero in the header is refused.
    const QList<qint64> walked(f.secretsByRows.begin() + 1, f.secretsByRows.end());
    if (f.totalRows != total || f.worstRows != worst || walked != byRows ||
        strategy.m_lower > total) {
        fail(error, QStringLiteral("the strategy does not play as its header says"));
        return std::nullopt;
    }
    if (!checkParts(strategy, coach.allSecrets(), secrets, error))
        return std::nullopt;
    return strategy;
}

// A text that fails its checks stops a build with assertions on; with them off the result is a
// default Strategy.
Strategy Strategy::shipped()
{
    QString error;
    std::optional<Strategy> strategy =
        parse(QByteArray::fromRawData(kShippedStrategy, qsizetype(kShippedStrategySize)), &error);
    Q_ASSERT_X(strategy, "Strategy::shipped", qPrintable(error));
    return strategy ? std::move(*strategy) : Strategy();
}

// Each step scans the text again, which spares a caller with one secret the parse and the full
// walk. A missing node ends the list early, so the last guess is the secret only if the win was
// reached.
std::vector<Digits> Strategy::shippedPlay(const Digits &secret)
{
    std::vector<Digits> guesses;
    QString path = QStringLiteral("-");
    while (guesses.size() < 10) {
        const std::optional<Digits> guess = shippedNode(path);
        if (!guess)
            break;
        guesses.push_back(*guess);
        const int code = markerCode(evaluateRow(secret, *guess), Marking::Ordered);
        if (code == winCode(Marking::Ordered))
            break;
        path = extended(path, code);
    }
    return guesses;
}

std::optional<Digits> Strategy::shippedGuessAfter(const std::vector<PlayedRow> &rows)
{
    QString path = QStringLiteral("-");
    for (const PlayedRow &row : rows) {
        // An empty optional differs from every guess, so a missing node and a guess that leaves
        // the strategy both end here.
        if (shippedNode(path) != row.guess)
            return std::nullopt;
        path = extended(path, markerCode(row.markers, Marking::Ordered));
    }
    return shippedNode(path);
}

// Gives a guess only while every row played is the strategy's own; with no rows that is the first
// guess. The path is built from the markers in the rows, so the secret need not be known.
std::optional<Digits> Strategy::guessAfter(const std::vector<PlayedRow> &rows) const
{
    QString path = QStringLiteral("-");
    for (const PlayedRow &row : rows) {
        const auto found = m_nodes.constFind(path);
        if (found == m_nodes.cend() || *found != row.guess)
            return std::nullopt;
        path = extended(path, markerCode(row.markers, Marking::Ordered));
    }
    const auto found = m_nodes.constFind(path);
    if (found == m_nodes.cend())
        return std::nullopt;
    return *found;
}

// Marks its own guesses against `secret` and stops at the win, at a path without a node, or after
// 10 guesses.
std::vector<Digits> Strategy::play(const Digits &secret) const
{
    std::vector<Digits> guesses;
    QString path = QStringLiteral("-");
    while (guesses.size() < 10) {
        const auto found = m_nodes.constFind(path);
        if (found == m_nodes.cend())
            break;
        guesses.push_back(*found);
        const int code = markerCode(evaluateRow(secret, *found), Marking::Ordered);
        if (code == winCode(Marking::Ordered))
            break;
        path = extended(path, code);
    }
    return guesses;
}

} // namespace quorvane
