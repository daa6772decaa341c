// networkresponse.h: reading one HTTP/1.1 answer from the bytes a server sends, within limits
// set before the first byte. No I/O: the client feeds it what the socket gave and stops the
// connection as soon as the reader has finished or given up.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>

namespace quorvane {

class HttpResponseReader
{
public:
    struct Limits
    {
        // The status line and every header line with their line ends, of the answer and of
        // any interim (1xx) answer before it, and the trailer of a chunked body.
        qsizetype maxHeadBytes = 32 * 1024;
        int maxHeaderLines = 100;
        // The body as it will be stored.
        qint64 maxBodyBytes = 64 * 1024;
    };

    enum class State {
        Reading,  // more bytes are wanted
        Complete, // the answer is whole; later bytes are not looked at
        Failed,   // see fault(); later bytes are not looked at
    };

    enum class Fault {
        None,
        Malformed,    // not an HTTP/1.x answer, or a framing that cannot be trusted
        HeadTooLarge, // the head, one of its lines or the count of lines over the limits
        BodyTooLarge, // announced or arrived, the body is over its limit
        EncodedBody,  // a success whose body is compressed or otherwise encoded
        Truncated,    // the connection ended before the answer did
    };

    explicit HttpResponseReader(Limits limits) : m_limits(limits) {}

    // Takes the next bytes the server sent. Never holds more than the head's limit of a head
    // and the body's limit of a body, however much is fed.
    State feed(QByteArrayView bytes);
    // The server closed the connection: an answer without a length is complete now, any other
    // answer that is not yet complete was cut short.
    State finish();

    State state() const { return m_state; }
    Fault fault() const { return m_fault; }
    // The final answer's head has been read whole (a failure may have come after it).
    bool headComplete() const { return m_headComplete; }

    // Of the final answer, once its head is complete.
    int status() const { return m_status; }
    // The first value of a header (names compared without regard to case), trimmed; empty when
    // absent.
    QByteArray header(QByteArrayView name) const;
    // Only of a success (2xx); the answer to anything else is complete with its head.
    const QByteArray &body() const { return m_body; }

private:
    enum class Phase {
        Head,
        ChunkSize,
        ChunkData,
        ChunkDataEnd,
        Trailer,
        Length,
        UntilClose,
        Done,
    };

    State fail(Fault fault);
    State complete();
    // One line of the head or the trailer, without its line end.
    bool takeHeadLine(QByteArrayView line);
    bool startBody();
    bool takeChunkSize(QByteArrayView line);
    bool appendBody(QByteArrayView bytes);

    Limits m_limits;
    State m_state = State::Reading;
    Fault m_fault = Fault::None;
    Phase m_phase = Phase::Head;

    QByteArray m_line;         // a line not yet whole
    qsizetype m_headBytes = 0; // of every head and trailer line so far
    int m_headLines = 0;
    bool m_statusSeen = false;
    bool m_headComplete = false;
    int m_status = 0;
    QList<std::pair<QByteArray, QByteArray>> m_headers;

    QByteArray m_body;
    qint64 m_remaining = 0; // of the length or of the current chunk
};

} // namespace quorvane
