// networkresponse.cpp: reading one HTTP/1.1 answer within its limits.
#include "platform/networkresponse.h"

#include <algorithm>

namespace quorvane {

namespace {

// A chunk's size line: up to 16 hexadecimal digits and whatever extensions a server adds.
constexpr qsizetype kMaxChunkSizeLine = 1024;
// The line end after a chunk's data: CR LF, or a bare LF.
constexpr qsizetype kMaxChunkEndLine = 2;

enum class Line { Partial, Whole, TooLong };

bool isTokenChar(char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmedBlanks(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toByteArray();
}

// The comma-separated, trimmed, lower-case items of every value of a header; empty items are
// dropped, as a list allows.
QList<QByteArray> listItems(const QList<std::pair<QByteArray, QByteArray>> &headers,
                            QByteArrayView name)
{
    QList<QByteArray> items;
    for (const auto &[key, value] : headers) {
        if (key != name)
            continue;
        const QList<QByteArray> parts = value.split(',');
        for (const QByteArray &part : parts) {
            QByteArray item = trimmedBlanks(part).toLower();
            if (!item.isEmpty())
                items.append(std::move(item));
        }
    }
    return items;
}

// A decimal length without sign or blanks; -1 when it is not one or could not be held.
qint64 parseLength(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 18)
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Collects one line into pending; a line over limit bytes, its end included, is too long
// whether or not its end has come. On Whole, line is the line without CR LF (or bare LF),
// pending is empty again, consumed says how many bytes the line took of the whole input.
Line collectLine(QByteArray &pending, QByteArrayView &bytes, qsizetype limit, QByteArray &line,
                 qsizetype &consumed)
{
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype taken = end < 0 ? bytes.size() : end + 1;
    if (pending.size() + taken > limit)
        return Line::TooLong;
    pending += bytes.first(end < 0 ? taken : end);
    bytes = bytes.sliced(taken);
    if (end < 0)
        return Line::Partial;
    consumed = pending.size() + 1;
    line = std::move(pending);
    pending.clear();
    if (line.endsWith('\r'))
        line.chop(1);
    return Line::Whole;
}

} // namespace

QByteArray HttpResponseReader::header(QByteArrayView name) const
{
    const QByteArray key = name.toByteArray().toLower();
    for (const auto &[headerName, value] : m_headers)
        if (headerName == key)
            return value;
    return {};
}

HttpResponseReader::State HttpResponseReader::fail(Fault fault)
{
    m_state = State::Failed;
    m_fault = fault;
    m_phase = Phase::Done;
    m_line.clear();
    m_body.clear();
    return m_state;
}

HttpResponseReader::State HttpResponseReader::complete()
{
    m_state = State::Complete;
    m_phase = Phase::Done;
    m_line.clear();
    return m_state;
}

HttpResponseReader::State HttpResponseReader::feed(QByteArrayView bytes)
{
    while (m_state == State::Reading && !bytes.isEmpty()) {
        switch (m_phase) {
        case Phase::Head:
        case Phase::Trailer: {
            QByteArray line;
            qsizetype consumed = 0;
            const Line result =
                collectLine(m_line, bytes, m_limits.maxHeadBytes - m_headBytes, line, consumed);
            if (result == Line::TooLong)
                return fail(Fault::HeadTooLarge);
            if (result == Line::Partial)
                break;
            m_headBytes += consumed;
            if (++m_headLines > m_limits.maxHeaderLines)
                return fail(Fault::HeadTooLarge);
            if (m_phase == Phase::Trailer) {
                // The trailer's fields are not used; its end is the answer's.
                if (line.isEmpty())
                    return complete();
                break;
            }
            if (!takeHeadLine(line))
                return m_state;
            break;
        }
        case Phase::ChunkSize: {
            QByteArray line;
            qsizetype consumed = 0;
            const Line result = collectLine(m_line, bytes, kMaxChunkSizeLine, line, consumed);
            if (result == Line::TooLong)
                return fail(Fault::Malformed);
            if (result == Line::Whole && !takeChunkSize(line))
                return m_state;
            break;
        }
        case Phase::ChunkData:
        case Phase::Length: {
            const qsizetype taken = qsizetype(std::min<qint64>(m_remaining, bytes.size()));
            if (!appendBody(bytes.first(taken)))
                return m_state;
            bytes = bytes.sliced(taken);
            m_remaining -= taken;
            if (m_remaining == 0) {
                if (m_phase == Phase::Length)
                    return complete();
                m_phase = Phase::ChunkDataEnd;
            }
            break;
        }
        case Phase::ChunkDataEnd: {
            QByteArray line;
            qsizetype consumed = 0;
            const Line result = collectLine(m_line, bytes, kMaxChunkEndLine, line, consumed);
            if (result == Line::TooLong || (result == Line::Whole && !line.isEmpty()))
                return fail(Fault::Malformed);
            if (result == Line::Whole)
                m_phase = Phase::ChunkSize;
            break;
        }
        case Phase::UntilClose:
            if (!appendBody(bytes))
                return m_state;
            bytes = {};
            break;
        case Phase::Done:
            return m_state;
        }
    }
    return m_state;
}

HttpResponseReader::State HttpResponseReader::finish()
{
    if (m_state != State::Reading)
        return m_state;
    if (m_phase == Phase::UntilClose)
        return complete();
    return fail(Fault::Truncated);
}

bool HttpResponseReader::takeHeadLine(QByteArrayView line)
{
    if (!m_statusSeen) {
        // "HTTP/1.1 200 OK": the version, a blank, three digits, then a blank and any reason.
        if (line.size() < 12 || !line.startsWith("HTTP/1.") || (line[7] != '0' && line[7] != '1') ||
            line[8] != ' ' || (line.size() > 12 && line[12] != ' ')) {
            fail(Fault::Malformed);
            return false;
        }
        int status = 0;
        for (qsizetype i = 9; i < 12; ++i) {
            if (line[i] < '0' || line[i] > '9') {
                fail(Fault::Malformed);
                return false;
            }
            status = status * 10 + (line[i] - '0');
        }
        if (status < 100) {
            fail(Fault::Malformed);
            return false;
        }
        m_status = status;
        m_statusSeen = true;
        return true;
    }
    if (line.isEmpty())
        return startBody();
    // A folded line, a blank before the colon or a control character is how one header is
    // made to read as two to different readers; none of it comes from an honest server.
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || !std::all_of(line.begin(), line.begin() + colon, isTokenChar) ||
        line.contains('\0') || line.contains('\r')) {
        fail(Fault::Malformed);
        return false;
    }
    m_headers.append(
        {line.first(colon).toByteArray().toLower(), trimmedBlanks(line.sliced(colon + 1))});
    return true;
}

bool HttpResponseReader::startBody()
{
    if (m_status < 200) {
        // An interim answer (100 Continue, 103 Early Hints): the real one follows, within the
        // same limits. Nothing else of the 1xx kind was asked for.
        if (m_status == 101) {
            fail(Fault::Malformed);
            return false;
        }
        m_statusSeen = false;
        m_status = 0;
        m_headers.clear();
        return true;
    }
    m_headComplete = true;
    // Only a success's body is used; the head says all there is to know about the rest.
    if (m_status >= 300 || m_status == 204 || m_status == 205) {
        complete();
        return false;
    }

    const QList<QByteArray> codings = listItems(m_headers, "content-encoding");
    if (std::any_of(codings.begin(), codings.end(),
                    [](const QByteArray &coding) { return coding != "identity"; })) {
        fail(Fault::EncodedBody);
        return false;
    }

    const QList<QByteArray> transfer = listItems(m_headers, "transfer-encoding");
    const QList<QByteArray> lengths = listItems(m_headers, "content-length");
    if (!transfer.isEmpty()) {
        // Chunked alone is the one framing this reader takes; a compression under it is an
        // encoded body, and a length beside it a contradiction.
        if (transfer != QList<QByteArray>{"chunked"}) {
            const bool compressed =
                std::any_of(transfer.begin(), transfer.end(), [](const QByteArray &coding) {
                    return coding != "chunked" && coding != "identity";
                });
            fail(compressed && transfer.last() == "chunked" ? Fault::EncodedBody
                                                            : Fault::Malformed);
            return false;
        }
        if (!lengths.isEmpty()) {
            fail(Fault::Malformed);
            return false;
        }
        m_phase = Phase::ChunkSize;
        return true;
    }
    if (!lengths.isEmpty()) {
        const qint64 length = parseLength(lengths.first());
        if (length < 0 || std::any_of(lengths.begin(), lengths.end(),
                                      [&](const QByteArray &l) { return l != lengths.first(); })) {
            fail(Fault::Malformed);
            return false;
        }
        if (length > m_limits.maxBodyBytes) {
            fail(Fault::BodyTooLarge);
            return false;
        }
        if (length == 0) {
            complete();
            return false;
        }
        m_remaining = length;
        m_phase = Phase::Length;
        return true;
    }
    m_phase = Phase::UntilClose;
    return true;
}

bool HttpResponseReader::takeChunkSize(QByteArrayView line)
{
    qint64 size = 0;
    qsizetype digits = 0;
    for (; digits < line.size(); ++digits) {
        const int value = hexValue(line[digits]);
        if (value < 0)
            break;
        if (digits == 15) { // past any length a body may have here
            fail(Fault::BodyTooLarge);
            return false;
        }
        size = size * 16 + value;
    }
    const QByteArrayView rest = line.sliced(digits);
    if (digits == 0 || !(rest.isEmpty() || rest.front() == ';' || isBlank(rest.front()))) {
        fail(Fault::Malformed);
        return false;
    }
    if (size > m_limits.maxBodyBytes - m_body.size()) {
        fail(Fault::BodyTooLarge);
        return false;
    }
    if (size == 0) {
        m_phase = Phase::Trailer;
        return true;
    }
    m_remaining = size;
    m_phase = Phase::ChunkData;
    return true;
}

bool HttpResponseReader::appendBody(QByteArrayView bytes)
{
    if (bytes.size() > m_limits.maxBodyBytes - m_body.size()) {
        fail(Fault::BodyTooLarge);
        return false;
    }
    m_body += bytes;
    return true;
}

} // namespace quorvane
