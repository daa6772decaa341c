// tst_httpresponse.cpp: reading an HTTP answer within its limits, from the bytes as a server
// might send them, whole or a few at a time.
#include "testhome.h"

#include "platform/networkresponse.h"

using namespace quorvane;
using Reader = HttpResponseReader;

// Test data columns hold their values as QVariant, so both enums have to be registered as
// metatypes, and the macro only works outside any namespace.
Q_DECLARE_METATYPE(HttpResponseReader::State)
Q_DECLARE_METATYPE(HttpResponseReader::Fault)

namespace {

// Small limits, so that every one of them is within reach of a short input.
constexpr Reader::Limits kLimits{256, 8, 32};

// Ends after the status line with the head still open: each row adds its own headers and the blank
// line.
const QByteArray kOk = "HTTP/1.1 200 OK\r\n";
// Built from kOk at start-up, so it has to stay below it; globals in one source file are
// initialised in the order they are defined.
const QByteArray kChunked = kOk + "Transfer-Encoding: chunked\r\n\r\n";

QByteArray repeated(const QByteArray &text, int times)
{
    QByteArray result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

} // namespace

class HttpResponseTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this first, then runs reads() once for each row. A row's values must follow
    // the order and the exact types of the columns.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("closed"); // the server hangs up after the input
        QTest::addColumn<Reader::State>("state");
        QTest::addColumn<Reader::Fault>("fault");
        // Compared only when the expected state is Complete; the 0 in other rows is a filler.
        QTest::addColumn<int>("status"); // of a complete answer
        QTest::addColumn<QByteArray>("body");
        using S = Reader::State;
        using F = Reader::Fault;
        const auto done = [](const char *name, const QByteArray &input, bool closed, int status,
                             const QByteArray &body) {
            QTest::newRow(name) << input << closed << S::Complete << F::None << status << body;
        };
        // Expects an empty body even where some of it had arrived: "length cut short" has fed
        // "hel" by the time it fails.
        const auto failed = [](const char *name, const QByteArray &input, bool closed,
                               Reader::Fault fault) {
            QTest::newRow(name) << input << closed << S::Failed << fault << 0 << QByteArray();
        };

        // Framings and the answers whose head says it all.
        done("length", kOk + "Content-Length: 5\r\n\r\nhello", false, 200, "hello");
        done("bytes after the length not looked at",
             kOk + "Content-Length: 5\r\n\r\nhello, and more", false, 200, "hello");
        // A list of equal values counts as one length; differing values are Malformed, as a later
        // row shows.
        done("the same length twice", kOk + "Content-Length: 2, 2\r\n\r\nok", false, 200, "ok");
        done("bare LF line ends", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", false, 200, "ok");
        done("HTTP/1.0 without a reason, until close", "HTTP/1.0 200\r\n\r\nabc", true, 200, "abc");
        // Neither helper fits, as the answer is not over: without a length or chunks only the
        // close ends it, yet the bytes so far already show in body().
        QTest::newRow("until close, still open")
            << kOk + "\r\nabc" << false << S::Reading << F::None << 0 << QByteArray("abc");
        done("empty, until close", kOk + "\r\n", true, 200, {});
        // The sizes 5 and 3 give "hello" and ", w". The 0 chunk ends the data, but the answer is
        // complete only after the trailer's blank line.
        done("chunked, with extension and trailer",
             kChunked + "5;name=value\r\nhello\r\n3\r\n, w\r\n0\r\nX-Trailer: 1\r\n\r\n", false,
             200, "hello, w");
        done("chunked, spelled in capitals",
             kOk + "Transfer-Encoding: Chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", false, 200, "ok");
        done("interim answers before the answer",
             "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: x\r\n\r\n" + kOk +
                 "Content-Length: 2\r\n\r\nok",
             false, 200, "ok");
        done("redirect, complete with its head",
             "HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 99\r\n\r\n", false, 302,
             {});
        done("error, complete with its head, body not kept",
             "HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\n\r\nerror", false, 404, {});
        done("no content", "HTTP/1.1 204 No Content\r\n\r\n", false, 204, {});
        done("identity is no encoding", kOk + "Content-Encoding: identity\r\n\r\nplain", true, 200,
             "plain");
        // The encoding matters only where a body would be read; a redirect is complete before
        // that.
        done("an encoded redirect is only a redirect",
             "HTTP/1.1 301 Moved\r\nContent-Encoding: gzip\r\nLocation: /x\r\n\r\n", false, 301,
             {});

        // Asked for as stored, sent encoded all the same.
        failed("gzip", kOk + "Content-Encoding: gzip\r\nContent-Length: 3\r\n\r\n\x1f\x8b\x08",
               false, F::EncodedBody);
        failed("deflate in capitals", kOk + "content-encoding: DEFLATE\r\n\r\n", false,
               F::EncodedBody);
        failed("identity, then br", kOk + "Content-Encoding: identity, br\r\n\r\n", false,
               F::EncodedBody);
        failed("a second Content-Encoding",
               kOk + "Content-Encoding: identity\r\nContent-Encoding: gzip\r\n\r\n", false,
               F::EncodedBody);
        failed("gzip under chunked", kOk + "Transfer-Encoding: gzip, chunked\r\n\r\n", false,
               F::EncodedBody);

        // The limits: 256 bytes of head, 8 lines, 32 bytes of body.
        failed("one header line without end", kOk + "X-Endless: " + QByteArray(300, 'a'), false,
               F::HeadTooLarge);
        failed("a status line without end", "HTTP/1.1 200 " + QByteArray(300, 'a'), false,
               F::HeadTooLarge);
        // Only 65 bytes, so the line limit is what stops it: the status line and eight headers
        // make nine.
        failed("too many header lines", kOk + repeated("X: 1\r\n", 8), false, F::HeadTooLarge);
        // Five times 25 bytes is 125, well under 256, but ten lines with the blank ones. The count
        // must therefore run on from one interim answer to the next.
        failed("interim answers without end", repeated("HTTP/1.1 100 Continue\r\n\r\n", 5), false,
               F::HeadTooLarge);
        // Three lines of head and six of trailer make nine in only 86 bytes: the trailer draws on
        // the same allowance as the head.
        failed("a trailer without end", kChunked + "0\r\n" + repeated("X: 1\r\n", 6), false,
               F::HeadTooLarge);
        // Refused on the header alone, before a byte of the body has come.
        failed("announced length over the cap", kOk + "Content-Length: 33\r\n\r\n", false,
               F::BodyTooLarge);
        // Twenty digits do not fit in 64 bits. This counts as Malformed, while an oversized chunk
        // size further down is BodyTooLarge.
        failed("length too large to hold", kOk + "Content-Length: 99999999999999999999\r\n\r\n",
               false, F::Malformed);
        failed("body over the cap, until close", kOk + "\r\n" + QByteArray(33, 'x'), false,
               F::BodyTooLarge);
        // Chunk sizes are hexadecimal, so 14 is 20 bytes. The second size line would bring the
        // total to 40, over 32, and fails before its data arrives.
        failed("chunks over the cap together",
               kChunked + "14\r\n" + QByteArray(20, 'x') + "\r\n14\r\n", false, F::BodyTooLarge);
        failed("chunk size past any cap", kChunked + "fffffffffffffffffff\r\n", false,
               F::BodyTooLarge);
        done("body exactly at the cap", kOk + "Content-Length: 32\r\n\r\n" + QByteArray(32, 'y'),
             false, 200, QByteArray(32, 'y'));

        // Cut short.
        failed("length cut short", kOk + "Content-Length: 5\r\n\r\nhel", true, F::Truncated);
        // The chunk itself is whole; what is missing is the closing 0 chunk.
        failed("chunked cut short", kChunked + "5\r\nhello\r\n", true, F::Truncated);
        failed("head cut short", kOk + "Content-Le", true, F::Truncated);
        failed("nothing at all", {}, true, F::Truncated);

        // Not HTTP, or framed so that two readers could see two different answers.
        failed("not HTTP", "SSH-2.0-OpenSSH_9.2\r\n", false, F::Malformed);
        failed("HTTP/2", "HTTP/2 200\r\n\r\n", false, F::Malformed);
        failed("status of two digits", "HTTP/1.1 20 OK\r\n\r\n", false, F::Malformed);
        failed("status glued to its reason", "HTTP/1.1 200OK\r\n\r\n", false, F::Malformed);
        // Unlike 100 and 103, a 101 is not skipped as an interim answer.
        failed("switching protocols", "HTTP/1.1 101 Switching\r\n\r\n", false, F::Malformed);
        failed("folded header", kOk + "X-A: 1\r\n continued\r\n\r\n", false, F::Malformed);
        failed("blank before the colon", kOk + "Content-Length : 2\r\n\r\nok", false, F::Malformed);
        failed("header without a colon", kOk + "Content-Length 2\r\n\r\nok", false, F::Malformed);
        // The length is given because the constructor would otherwise stop at the NUL.
        failed("NUL in a header", kOk + QByteArray("X-A: a\0b\r\n\r\n", 11), false, F::Malformed);
        failed("length and chunked",
               kOk + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n", false,
               F::Malformed);
        failed("two lengths that differ", kOk + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n",
               false, F::Malformed);
        failed("negative length", kOk + "Content-Length: -1\r\n\r\n", false, F::Malformed);
        failed("unknown transfer coding", kOk + "Transfer-Encoding: magic\r\n\r\n", false,
               F::Malformed);
        failed("chunk size not hexadecimal", kChunked + "g\r\n", false, F::Malformed);
        // After the two bytes "ok" a line end is due, and "ay" stands there instead.
        failed("chunk longer than its size", kChunked + "2\r\nokay\r\n", false, F::Malformed);
    }
    // Fed whole, a byte at a time, or in pieces of seven: the same outcome.
    void reads()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, closed);
        QFETCH(Reader::State, state);
        QFETCH(Reader::Fault, fault);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        for (const qsizetype piece : {qsizetype(0), qsizetype(1), qsizetype(7)}) {
            Reader reader(kLimits);
            // Piece 0 means the whole input in one call. An empty input is never fed, so "nothing
            // at all" rests on finish() alone.
            const qsizetype step = piece == 0 ? std::max<qsizetype>(input.size(), 1) : piece;
            for (qsizetype at = 0; at < input.size(); at += step)
                reader.feed(QByteArrayView(input).sliced(at, std::min(step, input.size() - at)));
            // Stands for the server hanging up: it completes an answer read until close and turns
            // an unfinished one into Truncated.
            if (closed)
                reader.finish();
            const QByteArray where = "in pieces of " + QByteArray::number(piece);
            QVERIFY2(reader.state() == state, where);
            QVERIFY2(reader.fault() == fault, where);
            if (state == Reader::State::Complete)
                QVERIFY2(reader.status() == status, where);
            QVERIFY2(reader.body() == body, where);
            QVERIFY2(reader.body().size() <= kLimits.maxBodyBytes, where);
        }
    }

    // Names match in any case, blanks and tabs around a value are dropped, and the first of two
    // equal names wins.
    void headersByName()
    {
        Reader reader(kLimits);
        reader.feed("HTTP/1.1 302 Found\r\nLOCATION:  /moved \t\r\nX-Empty:\r\n"
                    "Location: /second\r\n\r\n");
        QCOMPARE(reader.state(), Reader::State::Complete);
        QCOMPARE(reader.header("location"), QByteArray("/moved"));
        // An empty header and a missing one compare equal here, so this value does not tell them
        // apart.
        QCOMPARE(reader.header("x-empty"), QByteArray());
        QCOMPARE(reader.header("missing"), QByteArray());
    }

    // Once finished or failed, the reader takes nothing more: a server's later bytes cannot
    // change the answer or fill the memory.
    void nothingTakenAfterTheEnd()
    {
        Reader reader(kLimits);
        reader.feed(kOk + "Content-Length: 2\r\n\r\nok");
        QCOMPARE(reader.state(), Reader::State::Complete);
        // Far over the 32 bytes of body and the 256 of head, so counting these bytes at all would
        // show as a failure.
        reader.feed(QByteArray(1024, 'x'));
        QCOMPARE(reader.finish(), Reader::State::Complete);
        QCOMPARE(reader.body(), QByteArray("ok"));
    }
};

QUORVANE_GUILESS_TEST_MAIN(HttpResponseTest)
#include "tst_httpresponse.moc"
