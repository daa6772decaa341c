// fuzzchecks.cpp: the properties the fuzz targets check, shared with the replay test.
#include "fuzzchecks.h"

#include "mainwindow/score.h"
#include "platform/filestore.h"
#include "platform/networkresponse.h"
#include "platform/paths.h"
#include "startup/openmarker.h"
#include "startup/updatecheck.h"
#include "state/recordformat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace quorvane::fuzz {

namespace {

// Printable in a report: plain ASCII as it is, other bytes as \xHH, long inputs cut. No '%'
// is left in it, so that reports can be put together with chained QString::arg.
QString shown(const QByteArray &bytes)
{
    // The limit counts input bytes, not printed characters: an escaped byte takes four characters,
    // so 80 bytes can give up to 320.
    constexpr qsizetype kShown = 80;
    QString text;
    for (const char c : bytes.left(kShown)) {
        // Where char is signed, a byte such as 0xE9 is negative; the cast makes the range test and
        // the two hex digits work on 0 to 255. The quote and the backslash are escaped too, so a
        // printed \x0a can only mean a line feed byte.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '%' && c != '\\' && c != '"')
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    // The size given is that of the whole input, so a report still tells a cut text from one that
    // ends at 80 bytes.
    if (bytes.size() > kShown)
        text += QStringLiteral("... (%1 bytes)").arg(bytes.size());
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Written independently of the file layer: everything up to the first CR or LF.
QByteArray firstLineOf(const QByteArray &bytes)
{
    // With no line end the search stops at cend() and the whole input is the line; "12\r\n34"
    // gives "12", and an input that starts with a line feed gives an empty line.
    const auto end =
        std::find_if(bytes.cbegin(), bytes.cend(), [](char c) { return c == '\n' || c == '\r'; });
    return bytes.left(end - bytes.cbegin());
}

// Byte values compared as unsigned, left to right, a prefix first.
int byteOrder(const QByteArray &a, const QByteArray &b)
{
    // A plain char comparison would put bytes from 0x80 up before all ASCII wherever char is
    // signed.
    const auto byte = [](char c) { return static_cast<unsigned char>(c); };
    const auto less = [&](char x, char y) { return byte(x) < byte(y); };
    // A text that is a prefix of the other counts as less: "21" against "212" gives -1. Length
    // does not matter otherwise: "9" against "212" gives 1, since '9' is above '2'.
    if (std::lexicographical_compare(a.cbegin(), a.cend(), b.cbegin(), b.cend(), less))
        return -1;
    if (std::lexicographical_compare(b.cbegin(), b.cend(), a.cbegin(), a.cend(), less))
        return 1;
    // Neither is less than the other, which for this comparison means the same bytes and the same
    // length.
    return 0;
}

// True only if every byte was handed over: a short write counts as failure, and the flush brings
// out an error that would otherwise wait in the buffer until the file closes. Old content is
// truncated, so nothing of a longer earlier input stays behind.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// Nothing is returned only when the file cannot be opened; an empty file gives an empty array,
// which callers can tell from a missing one.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// ---- score file

struct NamedLocale
{
    const char *name;
    QLocale locale;
};

// Built once, at the first call, and then shared by every input of the run. German and French both
// write the decimal point as a comma, so a reader or writer that follows the locale in the wrong
// place shows up against C.
const std::array<NamedLocale, 3> &scoreLocales()
{
    static const std::array<NamedLocale, 3> locales = {{
        {"C", QLocale::c()},
        {"German", QLocale(QLocale::German, QLocale::Germany)},
        {"French", QLocale(QLocale::French, QLocale::France)},
    }};
    return locales;
}

// How far a value written to the score file may read back from itself: the binary noise the
// file leaves out, or the last of 15 significant digits.
bool readsBackAs(double back, double value)
{
    // The two bounds meet at 1e8: for 12.5 the allowance is 1e-6, for 1e12 it is 0.01. A NaN or an
    // infinity read back fails the comparison, so it never passes as close enough.
    return std::abs(back - value) <= std::max(1e-6, 1e-14 * std::abs(value));
}

// Writes one value under one locale and reads the text back under the same one. Each broken
// property adds its own line, so a single value can report several.
void checkScoreValue(double value, const NamedLocale &named, const QString &context,
                     QStringList &broken)
{
    const QString where = context + QStringLiteral(" (%1 locale)").arg(QLatin1String(named.name));
    // Nothing below makes sense for NaN or infinity, so the value is reported and left. Only a
    // value that came out of parseScoreText can get here non-finite; checkScore filters its raw
    // double first.
    if (!std::isfinite(value)) {
        broken << where + QStringLiteral(": a value that is not finite was accepted");
        return;
    }
    const QByteArray text = scoreFileText(value, named.locale);
    // The empty text needs its own test because all_of is true for no characters. Blanks and line
    // breaks fail the first comparison; bytes from 0x80 up fail one of the two, whether char is
    // signed or not.
    const bool plain = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](char c) {
        return c > ' ' && static_cast<unsigned char>(c) < 0x80;
    });
    if (!plain)
        broken << where + QStringLiteral(": %1 is written as %2, not one line of plain ASCII")
                              .arg(value, 0, 'g', 17)
                              .arg(shown(text));
    // Done even when the text was not plain, so the report also says what becomes of such a text
    // on reading.
    const std::optional<double> back = parseScoreText(text, named.locale);
    if (!back || !readsBackAs(*back, value))
        broken << where +
                      QStringLiteral(": %1 is written as %2, which reads back as %3")
                          .arg(value, 0, 'g', 17)
                          .arg(shown(text))
                          .arg(back ? QString::number(*back, 'g', 17) : QStringLiteral("nothing"));
    if (!scoreLabelText(value, named.locale).startsWith(QStringLiteral(" Your Score : ")))
        broken << where + QStringLiteral(": the score label lost its caption");
}

// ---- open marker

struct ExpectedLine
{
    // When this is set, the line is left empty and must not be compared.
    bool tooLong = false;
    QByteArray line;
};

ExpectedLine expectedFirstLine(const QByteArray &bytes)
{
    const QByteArray line = firstLineOf(bytes);
    // The limit is inclusive and leaves out the line end: a line of exactly kMaxLineBytes is still
    // expected to be read, one byte more is not.
    if (line.size() > FileStore::kMaxLineBytes)
        return {true, {}};
    return {false, line};
}

// Writes the bytes to `path`, then holds the two answers of the file layer, the line and the
// too-long flag, against expectedFirstLine. They have to agree with each other as well: either a
// line and no flag, or no line and the flag.
void checkReadFirstLine(const QByteArray &bytes, const QString &path, const QString &context,
                        QStringList &broken)
{
    // A failed write is reported as a broken property, since the comparisons below would otherwise
    // judge an older file.
    if (!writeFile(path, bytes)) {
        broken << context + QStringLiteral(": the scratch file could not be written");
        return;
    }
    const DiskFileStore files;
    const ExpectedLine expected = expectedFirstLine(bytes);
    const std::optional<QByteArray> line = files.readFirstLine(path);
    const bool tooLong = files.firstLineTooLong(path);
    if (expected.tooLong) {
        if (line)
            broken << context + QStringLiteral(": an over-long first line was read as %1")
                                    .arg(shown(*line));
        if (!tooLong)
            broken << context + QStringLiteral(": an over-long first line is not said to be");
        // There is no expected line to compare with from here on.
        return;
    }
    // An empty file is expected to give an empty line, so getting nothing back is reported for it
    // as well.
    if (!line)
        broken << context + QStringLiteral(": the first line %1 could not be read")
                                .arg(shown(expected.line));
    else if (*line != expected.line)
        broken << context + QStringLiteral(": the first line %1 was read as %2")
                                .arg(shown(expected.line), shown(*line));
    if (tooLong)
        broken << context +
                      QStringLiteral(": a first line within the limit is said to be too long");
    // The start must be refused for exactly these nine bytes: "File open " with a blank after it
    // must let the start through. The rule is tested on the line actually read, even if it differs
    // from the expected one.
    if (line && markerRefusesStart(*line) != (*line == QByteArrayLiteral("File open")))
        broken << context + QStringLiteral(": the first line %1 %2 the start")
                                .arg(shown(*line), markerRefusesStart(*line)
                                                       ? QStringLiteral("refuses")
                                                       : QStringLiteral("does not refuse"));
}

QString nameOf(StartCheck check)
{
    // Without a default, compilers can warn when an enumerator is missing here; a value outside
    // the enumeration falls through to the number below.
    switch (check) {
    case StartCheck::Proceed:
        return QStringLiteral("Proceed");
    case StartCheck::Refused:
        return QStringLiteral("Refused");
    case StartCheck::Failed:
        return QStringLiteral("Failed");
    case StartCheck::Running:
        return QStringLiteral("Running");
    }
    return QStringLiteral("StartCheck(%1)").arg(int(check));
}

// Plays a start, and, if it was let through, a normal close and a second start, on real files
// below `scratch`. Later steps build on the files that earlier ones leave, so their order matters.
void checkStartUp(const QByteArray &marker, const QString &scratch, bool scoreFileExists,
                  QStringList &broken)
{
    const QString context = scoreFileExists ? QStringLiteral("start-up with a score file")
                                            : QStringLiteral("start-up without a score file");
    GamePaths paths;
    paths.documents = scratch + QStringLiteral("/Documents");
    paths.install = scratch + QStringLiteral("/install");
    // The marker and the score file of the previous input lie in this folder and would decide this
    // start if they stayed. Removing a folder that does not exist yet counts as success, so the
    // first input passes too.
    if (!QDir(paths.documents).removeRecursively() || !QDir().mkpath(paths.documents)) {
        broken << context + QStringLiteral(": the documents folder could not be made afresh");
        return;
    }
    // Different from the "0" expected of a new score file, so that an existing score overwritten
    // by the start is noticed.
    const QByteArray oldScore = QByteArrayLiteral("12.5");
    if (!writeFile(paths.markerFile(), marker) ||
        (scoreFileExists && !writeFile(paths.scoreFile(), oldScore))) {
        broken << context + QStringLiteral(": the scratch files could not be written");
        return;
    }

    DiskFileStore files;
    const ExpectedLine first = expectedFirstLine(marker);
    // Only the first line counts: "File open\nabc" refuses, "File open2" does not. An over-long
    // first line cannot be the marker text, so that start is expected to proceed.
    const bool refuse = !first.tooLong && first.line == QByteArrayLiteral("File open");
    const StartCheck result = checkAndOpenMarker(files, paths);
    const StartCheck expected = refuse ? StartCheck::Refused : StartCheck::Proceed;
    // The expected file contents below depend on the outcome, so comparing them after a wrong one
    // would only add misleading reports.
    if (result != expected) {
        broken << context + QStringLiteral(": the start gave %1 instead of %2")
                                .arg(nameOf(result), nameOf(expected));
        return;
    }

    // A file that cannot be opened shows as "-", which is never one of the wanted contents and so
    // is always reported.
    const QByteArray markerAfter = readFile(paths.markerFile()).value_or(QByteArrayLiteral("-"));
    // A refused start must leave the marker byte for byte as it was, including whatever follows
    // its first line.
    const QByteArray markerWanted = refuse ? marker : QByteArrayLiteral("File open");
    if (markerAfter != markerWanted)
        broken << context + QStringLiteral(": the marker holds %1 instead of %2")
                                .arg(shown(markerAfter), shown(markerWanted));
    // This is checked before the return for refused starts, so a refused start too must keep an
    // existing score, or leave a score file holding "0" where there was none.
    const QByteArray scoreWanted = scoreFileExists ? oldScore : QByteArrayLiteral("0");
    const QByteArray scoreAfter = readFile(paths.scoreFile()).value_or(QByteArrayLiteral("-"));
    if (scoreAfter != scoreWanted)
        broken << context + QStringLiteral(": the score file holds %1 instead of %2")
                                .arg(shown(scoreAfter), shown(scoreWanted));
    // A refused start has not taken the marker over, so there is no run to close.
    if (refuse)
        return;

    // The run's end lets the next start through.
    if (!closeMarker(files, paths) ||
        readFile(paths.markerFile()) != QByteArrayLiteral("File closed"))
        broken << context + QStringLiteral(": closing did not leave \"File closed\"");
    else if (claimGameStart(files, paths).check != StartCheck::Proceed)
        broken << context + QStringLiteral(": the start after a normal close did not proceed");
    else if (readFile(paths.markerFile()) != QByteArrayLiteral("File open"))
        broken << context +
                      QStringLiteral(": the start after a normal close left no \"File open\"");
}

} // namespace

QStringList checkScore(const QByteArray &input)
{
    QStringList broken;
    // The C reading is the reference, and the rule goes one way only: "12,5" may be read under
    // German and not under C without being reported.
    const std::optional<double> inC = parseScoreText(input, QLocale::c());
    for (const NamedLocale &named : scoreLocales()) {
        const std::optional<double> value = parseScoreText(input, named.locale);
        // The comparison is exact, with no allowance, because the same text is being read and
        // nothing was rounded by writing.
        if (inC && (!value || *value != *inC))
            broken << QStringLiteral("%1 reads as %2 in the C locale but as %3 in the %4 locale")
                          .arg(shown(input))
                          .arg(*inC, 0, 'g', 17)
                          .arg(value ? QString::number(*value, 'g', 17) : QStringLiteral("nothing"))
                          .arg(QLatin1String(named.name));
        if (value)
            checkScoreValue(*value, named, shown(input), broken);
    }
    // Any double, the odd ones too, as the value to write.
    if (input.size() >= qsizetype(sizeof(double))) {
        double raw = 0;
        // The bytes need not be aligned for a double, so they are copied instead of read through a
        // cast pointer. They are taken in the machine's own byte order.
        std::memcpy(&raw, input.constData(), sizeof raw);
        if (std::isfinite(raw)) {
            for (const NamedLocale &named : scoreLocales())
                checkScoreValue(raw, named, QStringLiteral("the double from the first 8 bytes"),
                                broken);
        } else {
            // Never a score the game makes; it must not crash, and it must not read back.
            for (const NamedLocale &named : scoreLocales()) {
                const QByteArray text = scoreFileText(raw, named.locale);
                // Any value read back is reported, even a finite one; only a refusal to read keeps
                // the property.
                if (parseScoreText(text, named.locale))
                    broken << QStringLiteral("the non-finite %1 reads back from %2")
                                  .arg(raw)
                                  .arg(shown(text));
            }
        }
    }
    return broken;
}

QStringList checkMarker(const QByteArray &input, const QString &scratch)
{
    QStringList broken;
    const QString path = scratch + QStringLiteral("/first-line.txt");
    checkReadFirstLine(input, path, QStringLiteral("the file as given"), broken);
    // The same bytes after a first line just short of the limit: where the input's first line
    // end falls decides whether the line is too long.
    const QByteArray nearLimit = QByteArray(FileStore::kMaxLineBytes - 8, 'x') + input;
    // The prefix is 8 bytes short of the limit: an input whose first line has 8 bytes fills it
    // exactly and must be read, while one with 9 bytes must be called too long.
    checkReadFirstLine(nearLimit, path, QStringLiteral("the file after a long prefix"), broken);
    // One bit of the input decides the score file, so both start-ups are reached.
    const bool scoreFileExists = !input.isEmpty() && (input.back() & 1) != 0;
    // The start-up gets the input itself, without the prefix, and works in its own folder, so the
    // first-line file above does not disturb it.
    checkStartUp(input, scratch, scoreFileExists, broken);
    return broken;
}

QStringList checkUpdate(const QByteArray &input)
{
    QStringList broken;
    const QString running = QStringLiteral("212");
    const QByteArray line = firstLineOf(input);
    const bool newer = isNewerVersion(line, running);
    // By byte order "213", "3" and "2120" are newer than "212", while "2111" and the empty line
    // are not.
    if (newer != (byteOrder(line, running.toLatin1()) > 0))
        broken << QStringLiteral("%1 against \"212\" is %2, not the order of byte values")
                      .arg(shown(line),
                           newer ? QStringLiteral("newer") : QStringLiteral("not newer"));
    // Latin-1 maps each byte to the character of the same number, so bytes from 0x80 up reach the
    // comparison unchanged.
    if (isNewerVersion(line, QString::fromLatin1(line)))
        broken << QStringLiteral("%1 is newer than itself").arg(shown(line));

    // Any two texts, the halves of the input, in both directions.
    const QByteArray a = input.left(input.size() / 2);
    // With an odd length the second half is the longer: 5 bytes split into 2 and 3. Unlike the
    // line above, the halves may hold line ends.
    const QByteArray b = input.mid(input.size() / 2);
    const bool aNewer = isNewerVersion(a, QString::fromLatin1(b));
    const bool bNewer = isNewerVersion(b, QString::fromLatin1(a));
    const int order = byteOrder(a, b);
    // One order judges both calls: above 0 only the first may say newer, below 0 only the second,
    // and at 0 neither.
    if (aNewer != (order > 0) || bNewer != (order < 0))
        broken << QStringLiteral("%1 and %2 compare as %3 and %4, byte order %5")
                      .arg(shown(a), shown(b))
                      .arg(int(aNewer))
                      .arg(int(bNewer))
                      .arg(order);

    // The running version's text: the decimal numbers joined, as the standard library writes them.
    if (input.size() >= 3) {
        const auto part = [&](qsizetype i) { return static_cast<unsigned char>(input.at(i)); };
        // Each number is one byte, 0 to 255. The bytes 2, 1, 2 must give "212"; with no separator,
        // 1, 11, 1 and 11, 1, 1 both give "1111".
        const int major = part(0), minor = part(1), revision = part(2);
        const std::string wanted =
            std::to_string(major) + std::to_string(minor) + std::to_string(revision);
        if (versionText(major, minor, revision) != QString::fromStdString(wanted))
            broken << QStringLiteral("version %1.%2.%3 is written as %4")
                          .arg(major)
                          .arg(minor)
                          .arg(revision)
                          .arg(versionText(major, minor, revision));
    }
    return broken;
}

namespace {

struct ReaderOutcome
{
    HttpResponseReader::State state;
    HttpResponseReader::Fault fault;
    bool headComplete;
    // 0 stands for a head that never completed.
    int status;
    QByteArray body;
    // Every field takes part, so two readings that both fail but for different faults count as
    // different.
    bool operator==(const ReaderOutcome &) const = default;
};

// The answer fed in pieces of `piece` bytes (0: whole), then, when `close`, the server's
// hanging up.
ReaderOutcome readAnswer(const QByteArray &input, qsizetype piece, bool close, QStringList &broken)
{
    // A new reader for each call, so no state passes from one way of cutting the input to the
    // next.
    HttpResponseReader reader(kFuzzHttpLimits);
    const qsizetype step = piece == 0 ? std::max<qsizetype>(input.size(), 1) : piece;
    // The last piece is cut to what is left: 10 bytes in steps of 4 come as 4, 4 and 2. The loop
    // does not look at the state, so the reader is also fed after it has completed or failed.
    for (qsizetype at = 0; at < input.size(); at += step) {
        reader.feed(QByteArrayView(input).sliced(at, std::min(step, input.size() - at)));
        // Tested after each piece, because a body that grew too large and was dropped later would
        // not show in the final outcome.
        if (reader.body().size() > kFuzzHttpLimits.maxBodyBytes)
            broken << QStringLiteral("a body of %1 bytes held, over the limit")
                          .arg(reader.body().size());
    }
    // Hanging up must settle the outcome one way or the other, even when not a byte came. Without
    // it, Reading is an acceptable end.
    if (close && reader.finish() == HttpResponseReader::State::Reading)
        broken << QStringLiteral("still reading after the server hung up");
    return {reader.state(), reader.fault(), reader.headComplete(),
            reader.headComplete() ? reader.status() : 0, reader.body()};
}

// Whether the bytes hold an empty line (the end of a head) within their first `limit` bytes.
bool hasEmptyLineWithin(const QByteArray &input, qsizetype limit)
{
    // The cut comes before the search, so the empty line must lie wholly within the limit. The
    // second pattern also finds "\r\n\r\n", which contains it.
    const QByteArray start = input.left(limit);
    return start.contains("\n\n") || start.contains("\n\r\n");
}

// Read independently of the reader: the head after any interim (1xx) ones names a coding other
// than identity in a Content-Encoding line.
bool finalHeadIsEncoded(const QByteArray &input)
{
    qsizetype at = 0;
    while (at < input.size()) {
        // Without an empty line both stay at the end of the input: the rest is taken as one head,
        // and the outer loop ends if that head is an interim one.
        qsizetype end = input.size();
        qsizetype next = input.size();
        for (qsizetype i = at; i < input.size(); ++i) {
            if (input[i] != '\n')
                continue;
            if (i + 1 < input.size() && input[i + 1] == '\n') {
                end = i;
                next = i + 2;
                break;
            }
            // For "HTTP/1.1 100 Continue\r\n\r\n" the match is at index 22, so the head ends there
            // and the next one starts at 25.
            if (i + 2 < input.size() && input[i + 1] == '\r' && input[i + 2] == '\n') {
                end = i;
                next = i + 3;
                break;
            }
        }
        const QByteArray head = input.mid(at, end - at);
        // Any status that begins with 1 is skipped. `next` is always beyond `at`, so the loop
        // moves forward each time.
        if (head.startsWith("HTTP/1.0 1") || head.startsWith("HTTP/1.1 1")) {
            at = next;
            continue;
        }
        const QList<QByteArray> lines = head.split('\n');
        for (const QByteArray &line : lines) {
            const QByteArray lower = line.toLower();
            if (!lower.startsWith("content-encoding:"))
                continue;
            // 17 is the length of "content-encoding:". From "Content-Encoding: identity, gzip"
            // come two items, and the second makes the answer encoded.
            const QList<QByteArray> items = lower.mid(17).split(',');
            for (const QByteArray &item : items) {
                // Trimming also takes off the CR that splitting at line feeds leaves at the end of
                // a line.
                const QByteArray coding = item.trimmed();
                if (!coding.isEmpty() && coding != "identity")
                    return true;
            }
        }
        // The first head that is not interim decides; body bytes after it are not searched.
        return false;
    }
    return false;
}

} // namespace

QStringList checkHttpResponse(const QByteArray &input)
{
    QStringList broken;
    const HttpResponseReader::Limits &limits = kFuzzHttpLimits;
    using State = HttpResponseReader::State;
    for (const bool close : {false, true}) {
        // The reading in one piece is the reference for the cut ones and the outcome that the
        // rules below judge.
        const ReaderOutcome whole = readAnswer(input, 0, close, broken);
        // Where a socket cuts the bytes changes nothing.
        const qsizetype stride =
            input.isEmpty() ? 1 : 1 + static_cast<unsigned char>(input[0]) % 13;
        // Single bytes put a cut at every possible place, between a CR and its LF too.
        for (const qsizetype piece : {qsizetype(1), stride}) {
            if (!(readAnswer(input, piece, close, broken) == whole))
                broken << QStringLiteral("%1 read in pieces of %2 differs from read whole")
                              .arg(shown(input))
                              .arg(piece);
        }
        // A head is bounded: no head completes without its empty line within the limit, and
        // while a head is incomplete no more than the limit can have been taken.
        if (whole.headComplete && !hasEmptyLineWithin(input, limits.maxHeadBytes))
            broken << QStringLiteral("a head completed without an empty line in its first %1 "
                                     "bytes: %2")
                          .arg(limits.maxHeadBytes)
                          .arg(shown(input));
        // An input of exactly maxHeadBytes may still leave the reader waiting for the rest of the
        // head; one byte more may not.
        if (whole.state == State::Reading && !whole.headComplete &&
            input.size() > limits.maxHeadBytes)
            broken << QStringLiteral("still reading a head of %1 bytes").arg(input.size());
        // Only a success's body is kept, and only a complete answer's.
        if (!whole.body.isEmpty() &&
            (whole.state == State::Failed || whole.status < 200 || whole.status >= 300))
            broken << QStringLiteral("a body of %1 bytes kept with status %2 and state %3")
                          .arg(whole.body.size())
                          .arg(whole.status)
                          .arg(int(whole.state));
        // What was asked for as stored is not taken encoded (204 and 205 have no body).
        if (whole.state == State::Complete && whole.status >= 200 && whole.status < 300 &&
            whole.status != 204 && whole.status != 205 && finalHeadIsEncoded(input))
            broken << QStringLiteral("an encoded body taken: %1").arg(shown(input));
    }
    return broken;
}

QStringList checkRecord(const QByteArray &input)
{
    QStringList broken;
    // value() gives an empty text for a part that is not there, so an input with fewer than two
    // line feeds still runs all three readers.
    const QList<QByteArray> parts = input.split('\n');
    const QByteArray secretText = parts.value(0);
    const QByteArray rowsText = parts.value(1);
    // Joining puts back the line feeds after the second: "a\nb\nc\nd" gives "c\nd" as the help.
    const QByteArray helpText = parts.mid(2).join('\n');

    const std::optional<Digits> secret = digitsFromRecord(secretText);
    // A text the reader refuses breaks nothing; only one it accepts has to come back byte for
    // byte, so two spellings of the same secret cannot both be accepted.
    if (secret && recordDigits(*secret) != secretText)
        broken << QStringLiteral("the secret %1 is written back as %2")
                      .arg(shown(secretText), shown(recordDigits(*secret)));
    const std::optional<QList<PlayedGuess>> rows = rowsFromRecord(rowsText);
    if (rows && recordRows(*rows) != rowsText)
        broken << QStringLiteral("the rows %1 are written back as %2")
                      .arg(shown(rowsText), shown(recordRows(*rows)));
    if (rows && rows->size() > kBoardRows)
        broken << QStringLiteral("%1 rows read, more than the board has").arg(rows->size());
    const std::optional<QList<HelpUse>> help = helpFromRecord(helpText);
    if (help && recordHelp(*help) != helpText)
        broken << QStringLiteral("the help %1 is written back as %2")
                      .arg(shown(helpText), shown(recordHelp(*help)));

    // A record of what was read, in every outcome: judged without fault, and a win judged
    // whole ends with its secret.
    GameRecord game;
    // A fixed time, so that the same input always makes the same record.
    game.started = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    // Follows the secret alone: rows that could not be read become an empty list while this stays
    // true.
    game.rowsKept = secret.has_value();
    game.secret = secret.value_or(Digits{});
    game.rows = rows.value_or(QList<PlayedGuess>{});
    // Taken from the list itself, so the count always agrees with the rows in the record.
    game.rowsUsed = int(game.rows.size());
    game.help = help.value_or(QList<HelpUse>{});
    for (GameOutcome outcome : {GameOutcome::Won, GameOutcome::UsedUp, GameOutcome::GaveUp,
                                GameOutcome::Quit, GameOutcome::Unfinished}) {
        game.outcome = outcome;
        // isWellFormed stands first so that it runs for every outcome; behind the test for a win,
        // the short-circuit would skip it for the other four. The test for no rows must come
        // before last(), which needs a row.
        if (isWellFormed(game) && outcome == GameOutcome::Won && game.rowsKept &&
            (game.rows.isEmpty() || game.rows.last().guess != game.secret))
            broken << QStringLiteral("a win judged whole that does not end with its secret");
    }
    return broken;
}

} // namespace quorvane::fuzz
