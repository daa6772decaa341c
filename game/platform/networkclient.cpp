// networkclient.cpp: the HTTP client over QNetworkAccessManager and the connectivity test.
#include "platform/networkclient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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

// What one request brought back.
struct Answer
{
    bool usable = false;
    QByteArray body;
    QUrl redirect; // set when the server sends the client elsewhere; body is then empty
};

bool isRedirectStatus(int status)
{
    return status >= 300 && status < 400;
}

// Asks for url once, without following a redirect: the body when the server answers with
// success within the deadline and the cap, the target when it redirects.
Answer getOnce(QNetworkAccessManager &manager, const QUrl &url, const QDeadlineTimer &deadline,
               qint64 maxBytes)
{
    Answer answer;
    const qint64 remaining = deadline.remainingTime();
    if (remaining <= 0)
        return answer;

    QNetworkRequest request(url);
    // Redirects are followed by the caller, one request each. Qt's own following (6.4), even
    // the kind that asks first, adds one more follow-up for every redirect, so that a chain
    // sends requests twice and three times over, and each follow-up takes away the clean-up
    // the network thread does when it stops: a request of the chain still winding down there
    // when the manager goes, right after the fetch, is never freed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(remaining));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // Asking for the body as stored keeps the cap honest: no small archive unpacks into a
    // large one behind it.
    request.setRawHeader("Accept-Encoding", "identity");

    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    reply->setReadBufferSize(kReadBufferBytes);
    const auto status = [&] {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };

    QByteArray body;
    bool failed = false;
    QEventLoop loop;
    const auto fail = [&] {
        failed = true;
        reply->abort();
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        if (isRedirectStatus(status()))
            return; // its body is never used
        // An error status fails when the reply finishes; here only a body that could never
        // fit is cut off before it comes.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            fail();
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        // One byte past the cap is enough to know the body is too long.
        body += reply->read(maxBytes + 1 - body.size());
        if (body.size() > maxBytes)
            fail();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);

    // The transfer timeout restarts with every byte; a server that trickles is stopped here.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, fail);
    timer.start(std::chrono::milliseconds(remaining));

    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    if (failed || reply->error() != QNetworkReply::NoError)
        return answer;
    if (isRedirectStatus(status())) {
        // Set for the statuses that redirect and carry a Location; possibly relative.
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (target.isEmpty())
            return answer;
        answer.redirect = url.resolved(target);
        answer.usable = true;
        return answer;
    }
    if (status() < 200 || status() >= 300)
        return answer;
    body += reply->read(maxBytes + 1 - body.size());
    if (body.size() > maxBytes)
        return answer;
    answer.body = std::move(body);
    answer.usable = true;
    return answer;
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

    QNetworkAccessManager manager;
    // A proxy from the environment must not see, or break, requests to this machine.
    if (isLoopbackHost(url))
        manager.setProxy(QNetworkProxy::NoProxy);

    // One deadline for the request and every redirect after it.
    const QDeadlineTimer deadline(timeout);
    QUrl current = url;
    for (int redirects = 0;; ++redirects) {
        const Answer answer = getOnce(manager, current, deadline, limits.maxBytes);
        if (!answer.usable)
            return false;
        if (answer.redirect.isEmpty()) {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            if (file.write(answer.body) != answer.body.size()) {
                file.cancelWriting();
                return false;
            }
            return file.commit();
        }
        if (redirects == kMaxRedirects || !isAllowedRedirect(url, answer.redirect))
            return false;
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
