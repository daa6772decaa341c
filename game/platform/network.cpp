// network.cpp: which URLs the game may ask for, and storing what was fetched.
#include "platform/network.h"

#include "platform/filestore.h"

#include <QFileInfo>

namespace quorvane {

namespace {

bool isHttps(const QUrl &url)
{
    return url.scheme() == QLatin1String("https");
}

bool isHttp(const QUrl &url)
{
    return url.scheme() == QLatin1String("http");
}

// A dotted quad in 127.0.0.0/8, as QUrl spells an IPv4 host.
bool isLoopbackIpv4(QStringView host)
{
    const auto parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QStringView part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok);
        if (!ok || value > 255 || !part.front().isDigit())
            return false;
    }
    return parts.front() == QLatin1String("127");
}

// A place where a finished download can be committed: an absolute path (the current directory
// is not ours to rely on), not a folder itself, inside an existing folder that can be written.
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

} // namespace

bool isLoopbackHost(const QUrl &url)
{
    // QUrl keeps an IP host in one canonical spelling ("127.1" and "0x7f.0.0.1" become
    // "127.0.0.1", "[0:0::01]" becomes "::1"), so the literal forms are all there is to check.
    const QString host = url.host();
    if (host == QLatin1String("::1"))
        return true;
    const QLatin1String mapped("::ffff:");
    return isLoopbackIpv4(host.startsWith(mapped) ? QStringView(host).mid(mapped.size())
                                                  : QStringView(host));
}

bool isAllowedUrl(const QUrl &url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    // Credentials in a URL are either a leak or a disguise ("https://maker@elsewhere").
    if (!url.userInfo().isEmpty())
        return false;
    if (isHttps(url))
        return true;
    return isHttp(url) && isLoopbackHost(url);
}

bool isAllowedRedirect(const QUrl &original, const QUrl &target)
{
    if (!isAllowedUrl(original) || !isAllowedUrl(target))
        return false;
    // QUrl keeps the scheme and the host in lower case, and a name in its one spelling.
    const int defaultPort = isHttps(original) ? 443 : 80;
    return target.scheme() == original.scheme() && target.host() == original.host() &&
           target.port(defaultPort) == original.port(defaultPort);
}

bool HttpFetcher::fetchToFile(const QUrl &url, const QString &path, const Limits &limits)
{
    if (!isWritableTarget(path))
        return false;
    const Download download = fetch(url, limits);
    if (!download.fetched())
        return false;
    // The body is outside input: a link planted at the path is replaced itself, never written
    // through.
    return bool(DiskFileStore().replace(path, download.body, Links::Replace));
}

QUrl serverUrl(const QUrl &server, const QString &path)
{
    if (server.isEmpty() || !isAllowedUrl(server) || !path.startsWith(QLatin1Char('/')))
        return {};
    // A base URL names a place, not a query; anything after it would be silently dropped.
    if (server.hasQuery() || server.hasFragment())
        return {};
    QString base = server.path(QUrl::FullyDecoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url = server;
    url.setPath(base + path, QUrl::DecodedMode);
    return isAllowedUrl(url) ? url : QUrl();
}

} // namespace quorvane
