// networkclient.cpp: the HTTP client over QNetworkAccessManager and the connectivity test.
#include "platform/networkclient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

namespace quorvane {

namespace {

// Qt's socket buffer for a reply; the body is taken out of it as soon as it arrives.
constexpr qint64 kReadBufferBytes = 16 * 1024;

// A place where a finished download can be committed: an absolute path (the current directory
// is not ours to rely on), not a folder itself, inside an existing folder that can be written.
// Checked before anything is asked of the server.
bool isWritableTarget(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    if (target.isRelative() || target.isDir())
        return false;
    const QFileInfo folder(target.absolutePath());
    return folder.isDir() && folder.isWritable();
}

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

} // namespace

bool NetworkFetcher::fetchToFile(const QUrl &url, const QString &path, const Limits &limits)
{
    using std::chrono::milliseconds;
    milliseconds timeout = limits.timeout;
    if (m_timeoutCap > milliseconds::zero())
        timeout = std::min(timeout, m_timeoutCap);
    timeout = std::min(timeout, milliseconds(std::numeric_limits<int>::max()));
    if (timeout <= milliseconds::zero() || limits.maxBytes <= 0 || !isAllowedUrl(url) ||
        !QCoreApplication::instance() || !isWritableTarget(path))
        return false;

    QByteArray body;
    bool failed = false;

    QNetworkAccessManager manager;
    // A proxy from the environment must not see, or break, requests to this machine.
    if (isLoopbackHost(url))
        manager.setProxy(QNetworkProxy::NoProxy);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // Asking for the body as stored keeps the cap honest: no small archive unpacks into a
    // large one behind it.
    request.setRawHeader("Accept-Encoding", "identity");

    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    reply->setReadBufferSize(kReadBufferBytes);

    QEventLoop loop;
    const auto fail = [&] {
        failed = true;
        reply->abort();
    };
    // Counted here as well: Qt's own limit does not hold for redirects we approve ourselves.
    int redirects = 0;
    QObject::connect(reply.get(), &QNetworkReply::redirected, &loop, [&](const QUrl &target) {
        if (++redirects > kMaxRedirects || !isAllowedRedirect(url, target))
            return fail();
        body.clear();
        emit reply->redirectAllowed();
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400)
            return; // judged by the redirect handler
        // An error status fails when the reply finishes; here only a body that could never
        // fit is cut off before it comes.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBytes)
            fail();
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        // One byte past the cap is enough to know the body is too long.
        body += reply->read(limits.maxBytes + 1 - body.size());
        if (body.size() > limits.maxBytes)
            fail();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);

    // The transfer timeout restarts with every byte; a server that trickles is stopped here.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, fail);
    deadline.start(timeout);

    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (failed || reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
        return false;
    body += reply->read(limits.maxBytes + 1 - body.size());
    if (body.size() > limits.maxBytes)
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(body) != body.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
