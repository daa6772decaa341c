// loopbackserver.h: an HTTP server on 127.0.0.1 that answers from a table, for tests of the
// game's downloads. It runs on the test's own thread, so a synchronous download (which spins
// a local event loop) is answered while the test waits for it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

class QTcpServer;
class QTcpSocket;

namespace quorvane::test {

class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    // What the server does with a request for one path.
    struct Answer
    {
        enum class Kind {
            Complete, // status line, headers, body, then the connection is closed
            Silent,   // accepts the request and never answers
            Trickle,  // headers without a length, then `body` again every trickleMs, forever
            Flood,    // headers without a length, then `body` again as fast as it is taken
            Raw,      // `body` as the whole answer, byte for byte, and the connection held open
            RawClose, // the same, then the connection is closed
            // `body` as the answer's beginning, then `chunk` again as fast as it is taken,
            // until kMaxFloodBytes have gone or the client hangs up
            RawFlood,
            // `body`, then `chunk` every trickleMs, until maxChunks have gone (then the server
            // hangs up) or the client hangs up
            RawTrickle,
        };
        Kind kind = Kind::Complete;
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        int trickleMs = 50;
        QByteArray chunk;
        int maxChunks = 200;

        static Answer ok(QByteArray body);
        static Answer error(int status);
        static Answer silent();
        static Answer raw(QByteArray bytes, Kind kind = Kind::Raw);
        static Answer redirect(const QUrl &location, int status = 302);
        static Answer endless(QByteArray start, QByteArray chunk, Kind kind = Kind::RawFlood);
    };

    struct Request
    {
        QByteArray method;
        QByteArray target; // as sent: path and query
        QByteArray head;   // the request line and headers, as sent
    };

    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    // Listens on 127.0.0.1 on a free port; false when no port could be had.
    bool listen();
    // The same over TLS with the given certificate (the URLs then begin with https).
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key);

    // http(s)://127.0.0.1:port followed by the path.
    QUrl url(const QString &path) const;
    quint16 port() const;

    // Paths without an answer get a 404.
    void answer(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    // Forgets the answers, the requests and the hook, for the next test on the same port, and
    // drops every connection made so far, read or not: whatever a client of an earlier test
    // sent is not counted against the next one. False when the port could not be had again.
    [[nodiscard]] bool reset();

    // What a flood could send: a cap that no client in a test should come near.
    static constexpr qint64 kMaxFloodBytes = 64 * 1024 * 1024;

    QList<Request> requests;
    // Bytes handed to the system for all connections since the last reset, and how many
    // connections the client closed (rather than the server).
    qint64 bytesSent = 0;
    int closedByClient = 0;
    // Runs when a request has been read, before it is answered.
    std::function<void(const Request &)> onRequest;

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const Answer &answer);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QHash<QString, Answer> m_answers;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

// A self-signed certificate for 127.0.0.1 made with the openssl program; null when there is
// none on this machine.
struct LoopbackCertificate
{
    QSslCertificate certificate;
    QSslKey key;

    static LoopbackCertificate generate();
};

} // namespace quorvane::test
