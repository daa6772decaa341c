// networkclient.cpp: the HTTP client over Qt's sockets and the connectivity test.
#include "platform/networkclient.h"

#include "platform/networkresponse.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

namespace quorvane {

namespace {

// How much of the socket's data is read at a time; Qt buffers no more than this for it either,
// so a server that sends without end fills the system's buffers, not the game's memory.
constexpr qint64 kReadBufferBytes = 16 * 1024;
// The heads of an honest answer are a few hundred bytes.
constexpr qsizetype kMaxHeadBytes = 32 * 1024;
constexpr int kMaxHeaderLines = 100;

bool hasUsableInterface()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress ip = entry.ip();
            // A link-local address is all an unplugged interface has; it reaches nothing.
            if (!ip.isNull() && !ip.isLoopback() && !ip.isLinkLocal())
                return true;
        }
    }
    return false;
}

// What one request brought back.
struct Answer
{
    HttpFetcher::Download::Status status = HttpFetcher::Download::Status::Failed;
    QByteArray body;
    QUrl redirect; // set when the server sends the client elsewhere; body is then empty
};

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The request's head: a GET of the URL's path and query, to be answered once and in full.
QByteArray requestHead(const QUrl &url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    // The body as stored keeps the cap honest: no small archive unpacks into a large one
    // behind it. An answer that is encoded all the same is refused (HttpResponseReader).
    return "GET " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nUser-Agent: Quorvane\r\nAccept: */*\r\nAccept-Encoding: identity\r\n"
           "Connection: close\r\n\r\n";
}

// Asks for url once, without following a redirect: the body when the server answers with
// success within the deadline and the caps, the target when it redirects. The connection is
// closed before this returns, however the exchange ended.
Answer getOnce(const QUrl &url, const QDeadlineTimer &deadline, qint64 maxBytes)
{
    Answer answer;
    const qint64 remaining = deadline.remainingTime();
    if (remaining <= 0)
        return answer;

    const bool tls = url.scheme() == QLatin1String("https");
    HttpResponseReader reader({kMaxHeadBytes, kMaxHeaderLines, maxBytes});
    QEventLoop loop;
    bool failed = false;
    bool done = false;

    const std::unique_ptr<QTcpSocket> socket =
        tls ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
    // A proxy from the environment must not see, or break, requests to this machine.
    if (isLoopbackHost(url))
        socket->setProxy(QNetworkProxy::NoProxy);
    socket->setReadBufferSize(kReadBufferBytes);

    const auto stop = [&](bool failure) {
        failed = failed || failure;
        done = true;
        loop.quit();
    };
    // Everything the socket holds goes to the reader, a buffer at a time, until the reader has
    // what it needs or gives up.
    const auto take = [&] {
        char buffer[kReadBufferBytes];
        while (reader.state() == HttpResponseReader::State::Reading) {
            const qint64 read = socket->read(buffer, sizeof buffer);
            if (read <= 0)
                break;
            reader.feed(QByteArrayView(buffer, read));
        }
        if (reader.state() != HttpResponseReader::State::Reading)
            stop(false);
    };
    const auto send = [&] { socket->write(requestHead(url)); };
    if (auto *ssl = qobject_cast<QSslSocket *>(socket.get()))
        QObject::connect(ssl, &QSslSocket::encrypted, &loop, send);
    else
        QObject::connect(socket.get(), &QTcpSocket::connected, &loop, send);
    QObject::connect(socket.get(), &QTcpSocket::readyRead, &loop, take);
    QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, [&] {
        take();
        reader.finish();
        stop(false);
    });
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &loop,
                     [&](QAbstractSocket::SocketError error) {
                         // The server closing its end after the answer is how it ends.
                         if (error == QAbstractSocket::RemoteHostClosedError) {
                             take();
                             reader.finish();
                             stop(false);
                         } else {
                             stop(true);
                         }
                     });

    // One deadline for connecting, sending and the whole answer: a server that trickles is
    // stopped as surely as one that is silent.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] { stop(true); });
    timer.start(std::chrono::milliseconds(remaining));

    const QString host = url.host(QUrl::FullyEncoded);
    const quint16 port = quint16(url.port(tls ? 443 : 80));
    if (auto *ssl = qobject_cast<QSslSocket *>(socket.get()))
        ssl->connectToHostEncrypted(host, port);
    else
        socket->connectToHost(host, port);
    // A failure may already have been reported while connecting began.
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    // Closed at once, whatever is still on its way: nothing of this request is read or kept
    // after it ended.
    socket->disconnect();
    socket->abort();

    if (failed || reader.state() != HttpResponseReader::State::Complete) {
        if (reader.fault() == HttpResponseReader::Fault::EncodedBody)
            answer.status = HttpFetcher::Download::Status::Encoded;
        return answer;
    }
    const int status = reader.status();
    if (isRedirectStatus(status)) {
        // Possibly relative; a Location that is not a URL is no redirect.
        const QUrl target = QUrl::fromEncoded(reader.header("location"), QUrl::StrictMode);
        if (!target.isValid() || target.isEmpty())
            return answer;
        answer.redirect = url.resolved(target);
        answer.status = HttpFetcher::Download::Status::Fetched;
        return answer;
    }
    if (status < 200 || status >= 300)
        return answer;
    answer.body = reader.body();
    answer.status = HttpFetcher::Download::Status::Fetched;
    return answer;
}

} // namespace

HttpFetcher::Download NetworkFetcher::fetch(const QUrl &url, const Limits &limits)
{
    using std::chrono::milliseconds;
    milliseconds timeout = limits.timeout;
    if (m_timeoutCap > milliseconds::zero())
        timeout = std::min(timeout, m_timeoutCap);
    timeout = std::min(timeout, milliseconds(std::numeric_limits<int>::max()));
    if (timeout <= milliseconds::zero() || limits.maxBytes <= 0 || !isAllowedUrl(url) ||
        !QCoreApplication::instance())
        return {};

    // One deadline for the request and every redirect after it.
    const QDeadlineTimer deadline(timeout);
    QUrl current = url;
    for (int redirects = 0;; ++redirects) {
        Answer answer = getOnce(current, deadline, limits.maxBytes);
        if (answer.status != Download::Status::Fetched)
            return {answer.status, {}};
        if (answer.redirect.isEmpty())
            return {Download::Status::Fetched, std::move(answer.body)};
        if (redirects == kMaxRedirects || !isAllowedRedirect(url, answer.redirect))
            return {};
        current = answer.redirect;
    }
}

bool SystemConnectivity::isOnline()
{
    if (isLoopbackHost(m_server))
        return true;
    if (QCoreApplication::instance()) {
        using Info = QNetworkInformation;
        if (!Info::instance() || !Info::instance()->supports(Info::Feature::Reachability))
            Info::loadBackendByFeatures(Info::Feature::Reachability);
        const Info *info = Info::instance();
        if (info && info->supports(Info::Feature::Reachability)) {
            switch (info->reachability()) {
            case Info::Reachability::Online:
                return true;
            case Info::Reachability::Unknown:
                break; // the backend has not made up its mind; ask the interfaces instead
            case Info::Reachability::Disconnected:
            case Info::Reachability::Local:
            case Info::Reachability::Site:
                return false;
            }
        }
    }
    return hasUsableInterface();
}

} // namespace quorvane
