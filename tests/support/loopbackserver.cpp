// loopbackserver.cpp: the test HTTP server on 127.0.0.1.
#include "loopbackserver.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace quorvane::test {

namespace {

// A request head longer than this is not one the game sends.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Any status without a phrase of its own still makes a well-formed line: 503 gives "HTTP/1.1 503
// Status".
QByteArray statusLine(int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
}

// The server's own end of a connection: not counted as one the client closed.
void hangUp(QTcpSocket *socket)
{
    // Marked before the disconnect, because a socket with nothing left to write can emit
    // disconnected() from inside disconnectFromHost(), and the handler set in accept() reads the
    // mark. Bytes still queued are sent before the connection closes.
    socket->setProperty("closedByServer", true);
    socket->disconnectFromHost();
}

// The header lines, each with its own line end; the blank line that ends the head is left to
// respond().
QByteArray extraHeaders(const LoopbackHttpServer::Answer &answer)
{
    QByteArray text;
    for (const auto &[name, value] : answer.headers)
        text += name + ": " + value + "\r\n";
    return text;
}

} // namespace

LoopbackHttpServer::Answer LoopbackHttpServer::Answer::ok(QByteArray body)
{
    Answer answer;
    answer.body = std::move(body);
    return answer;
}

LoopbackHttpServer::Answer LoopbackHttpServer::Answer::error(int status)
{
    Answer answer;
    answer.status = status;
    answer.body = "error";
    return answer;
}

LoopbackHttpServer::Answer LoopbackHttpServer::Answer::silent()
{
    Answer answer;
    answer.kind = Kind::Silent;
    return answer;
}

LoopbackHttpServer::Answer LoopbackHttpServer::Answer::raw(QByteArray bytes, Kind kind)
{
    Answer answer;
    answer.kind = kind;
    answer.body = std::move(bytes);
    return answer;
}

LoopbackHttpServer::Answer LoopbackHttpServer::Answer::redirect(const QUrl &location, int status)
{
    Answer answer;
    answer.status = status;
    // The body stays empty, so a redirect goes out with "Content-Length: 0".
    answer.headers.append({"Location", location.toEncoded()});
    return answer;
}

// Suits the kinds that send body once and then chunk. With RawTrickle the defaults apply unless
// the caller changes them: 200 chunks 50 ms apart, about ten seconds before the server hangs up.
LoopbackHttpServer::Answer LoopbackHttpServer::Answer::endless(QByteArray start, QByteArray chunk,
                                                               Kind kind)
{
    Answer answer;
    answer.kind = kind;
    answer.body = std::move(start);
    answer.chunk = std::move(chunk);
    return answer;
}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QObject(parent)
{}

// Defined here, where QTcpServer is a complete type, as the unique_ptr needs to delete it; the
// header only declares the class.
LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::listen()
{
    m_tls = false;
    m_server = std::make_unique<QTcpServer>();
    // This signal, unlike newConnection, comes once the connection can be taken from the queue;
    // for a TLS server that is after the handshake.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &LoopbackHttpServer::accept);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool LoopbackHttpServer::listenTls(const QSslCertificate &certificate, const QSslKey &key)
{
    // Held by its own type until it is configured, since setSslConfiguration() is not part of
    // QTcpServer.
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // The server asks the client for no certificate; whether the client accepts the server's is a
    // separate matter.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    m_tls = true;
    m_server = std::move(server);
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &LoopbackHttpServer::accept);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

// The host is the literal address, which is what the generated certificate names. A '?' in path
// becomes part of the path (%3F), so a query has to be set on the returned URL. The port is 0
// before listening.
QUrl LoopbackHttpServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(m_tls ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port());
    url.setPath(path);
    return url;
}

quint16 LoopbackHttpServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

// Not to be called from onRequest: readFrom() goes on using the socket after the hook, and this
// deletes it. The server object itself is kept, so a TLS server listens again with the same
// certificate.
bool LoopbackHttpServer::reset()
{
    m_answers.clear();
    requests.clear();
    bytesSent = 0;
    closedByClient = 0;
    onRequest = nullptr;
    m_pending.clear();
    // Accepted sockets are direct children since accept() took them over; timers belong to the
    // sockets and go with them.
    const auto sockets = findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly);
    for (QTcpSocket *socket : sockets) {
        // Cut off first, or abort() would run the disconnected handler, which counts a close by
        // the client and schedules a second deletion.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    if (!m_server)
        return true;
    // Connections the system accepted that the server has not taken yet go with the old
    // listening socket; the new one takes the same port.
    while (QTcpSocket *socket = m_server->nextPendingConnection())
        delete socket;
    // Read before close(), after which the server reports port 0.
    const quint16 port = m_server->serverPort();
    m_server->close();
    return m_server->listen(QHostAddress::LocalHost, port);
}

void LoopbackHttpServer::accept()
{
    // Takes all that are waiting, as one signal may stand for several connections.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::bytesWritten, this,
                [this](qint64 written) { bytesSent += written; });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (!socket->property("closedByServer").toBool())
                ++closedByClient;
            m_pending.remove(socket);
            // Deleted later, since the socket is still emitting the signal that runs this.
            socket->deleteLater();
        });
        // Bytes that came before readyRead was connected would otherwise wait for a signal that
        // may not come again.
        readFrom(socket);
    }
}

void LoopbackHttpServer::readFrom(QTcpSocket *socket)
{
    // One request is answered per connection.
    if (!m_pending.contains(socket) && socket->property("answered").toBool()) {
        socket->readAll(); // a client that goes on talking after its answer is not listened to
        return;
    }
    // The head may come in pieces, so they are gathered by socket and the whole is searched again;
    // an end mark split between two reads is still found. The reference is dead once the entry is
    // removed.
    QByteArray &head = m_pending[socket];
    head += socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > kMaxHeadBytes) {
            m_pending.remove(socket);
            socket->setProperty("closedByServer", true);
            socket->abort();
        }
        return;
    }
    Request request;
    // Includes the blank line. Anything after it, such as a request body, is dropped.
    request.head = head.left(end + 4);
    m_pending.remove(socket);
    socket->setProperty("answered", true);
    // "GET /a?b=1 HTTP/1.1" gives the method "GET" and the target "/a?b=1". With fewer than two
    // words both stay empty, and the request is still recorded.
    const QList<QByteArray> words = request.head.left(request.head.indexOf("\r\n")).split(' ');
    if (words.size() >= 2) {
        request.method = words.at(0);
        request.target = words.at(1);
    }
    requests.append(request);
    if (onRequest)
        onRequest(request);

    // Looked up after the hook, which can therefore still set the answer. The query is left out
    // and the path decoded: "/a%20b?c=1" finds the answer for "/a b".
    const QString path = QUrl::fromEncoded(request.target).path();
    respond(socket, m_answers.value(path, Answer::error(404)));
}

// The answer is a temporary of readFrom(), so the lambdas below keep copies of what they need.
// They and the timers are tied to the socket and end with it.
void LoopbackHttpServer::respond(QTcpSocket *socket, const Answer &answer)
{
    using Kind = Answer::Kind;
    switch (answer.kind) {
    case Kind::Silent:
        return;
    case Kind::Raw:
        socket->write(answer.body);
        return;
    case Kind::RawClose:
        socket->write(answer.body);
        hangUp(socket);
        return;
    case Kind::Complete:
        socket->write(statusLine(answer.status) + extraHeaders(answer) +
                      "Content-Length: " + QByteArray::number(answer.body.size()) +
                      "\r\nConnection: close\r\n\r\n" + answer.body);
        hangUp(socket);
        return;
    case Kind::RawFlood: {
        socket->write(answer.body);
        const QByteArray chunk = answer.chunk.isEmpty() ? QByteArray(4096, 'x') : answer.chunk;
        // Shared, because connect() stores a copy of the lambda and both must count together.
        auto sent = std::make_shared<qint64>(answer.body.size());
        const auto more = [socket, chunk, sent] {
            // At most about four chunks are queued beyond what the system has taken; bytesWritten
            // then asks for more. The state check stops this while a closing connection drains.
            if (socket->state() != QAbstractSocket::ConnectedState ||
                socket->bytesToWrite() > 4 * chunk.size())
                return;
            if (*sent > kMaxFloodBytes) {
                hangUp(socket);
                return;
            }
            *sent += socket->write(chunk);
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        // A send is how a server with a full buffer learns that the client has gone (under
        // Wine nothing else tells it): one now and then, until the connection ends.
        auto *probe = new QTimer(socket);
        connect(probe, &QTimer::timeout, socket, [socket] {
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->flush();
        });
        probe->start(50);
        return;
    }
    case Kind::RawTrickle: {
        socket->write(answer.body);
        auto *timer = new QTimer(socket);
        auto left = std::make_shared<int>(answer.maxChunks);
        const QByteArray chunk = answer.chunk;
        connect(timer, &QTimer::timeout, socket, [socket, timer, chunk, left] {
            if (socket->state() != QAbstractSocket::ConnectedState)
                return timer->stop();
            // With maxChunks 200, ticks 1 to 200 each send a chunk and tick 201 hangs up; with 0
            // the first tick does.
            if ((*left)-- <= 0) {
                timer->stop();
                return hangUp(socket);
            }
            socket->write(chunk);
        });
        timer->start(answer.trickleMs);
        return;
    }
    case Kind::Trickle: {
        socket->write(statusLine(answer.status) + extraHeaders(answer) +
                      "Connection: close\r\n\r\n");
        auto *timer = new QTimer(socket);
        const QByteArray chunk = answer.body;
        // Without a length the client can't tell where the body ends, and nothing here ends it: it
        // runs until the client closes or reset() drops the socket.
        connect(timer, &QTimer::timeout, socket, [socket, chunk] { socket->write(chunk); });
        timer->start(answer.trickleMs);
        return;
    }
    case Kind::Flood: {
        socket->write(statusLine(answer.status) + extraHeaders(answer) +
                      "Connection: close\r\n\r\n");
        const QByteArray chunk = answer.body.isEmpty() ? QByteArray(4096, 'x') : answer.body;
        auto sent = std::make_shared<qint64>(0);
        const auto more = [socket, chunk, sent] {
            if (socket->bytesToWrite() > 4 * chunk.size())
                return;
            // Checked before writing, so the total passes the cap slightly: 16384 chunks of 4096
            // bytes reach it exactly, one more goes, and then the server hangs up.
            if (*sent > kMaxFloodBytes) {
                hangUp(socket);
                return;
            }
            *sent += socket->write(chunk);
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        return;
    }
    }
}

LoopbackCertificate LoopbackCertificate::generate()
{
    LoopbackCertificate result;
    // Removed with its files on return, so both are read into memory first.
    QTemporaryDir dir;
    if (!dir.isValid())
        return result;
    const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath,
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1")});
    // Also false when the program could not be started. The exit code means something only after a
    // normal exit, hence the order.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        return result;
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return result;
    result.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    // The algorithm has to match the key type asked of openssl above; -nodes leaves the key
    // unencrypted, so no passphrase is needed.
    result.key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    return result;
}

} // namespace quorvane::test
