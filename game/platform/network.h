// network.h: what the game asks of the network (one HTTP client, whether the machine is
// connected) and which URLs it may ask for. The client itself is in networkclient.h, loaded
// on first use (networkmodule.h) so that the game starts without Qt Network.
#pragma once

#include <QString>
#include <QUrl>

#include <chrono>

namespace quorvane {

// Downloads a URL into a local file, synchronously: a local event loop runs meanwhile that
// repaints windows but holds back the player's input. Bounded in time and size; the file is
// replaced atomically and only when the whole body arrived.
class HttpFetcher
{
public:
    struct Limits
    {
        std::chrono::milliseconds timeout{5000};
        qint64 maxBytes = 64 * 1024;
    };

    virtual ~HttpFetcher() = default;

    // False on any failure: a refused URL (see isAllowedUrl), no answer within the timeout,
    // an HTTP error status, a body over the cap, or a file that could not be written.
    virtual bool fetchToFile(const QUrl &url, const QString &path, const Limits &limits) = 0;
};

// A literal 127.0.0.0/8 or ::1 host. Names such as "localhost" are not trusted to resolve there.
bool isLoopbackHost(const QUrl &url);

// Only https is used; plain http only for a loopback host. Never with user name or password.
bool isAllowedUrl(const QUrl &url);

// A redirect is followed to https, or to loopback http when the request began as loopback http.
bool isAllowedRedirect(const QUrl &original, const QUrl &target);

// The configured server's base URL joined with a fixed path; an invalid URL when no server is
// configured or the server's URL is not allowed.
QUrl serverUrl(const QUrl &server, const QString &path);

class Connectivity
{
public:
    virtual ~Connectivity() = default;
    virtual bool isOnline() = 0;
};

} // namespace quorvane
