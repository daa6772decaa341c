// network.h: what the game asks of the network (one HTTP client, whether the machine is
// connected) and which URLs it may ask for. The client itself is in networkclient.h, loaded
// on first use (networkmodule.h) so that the game starts without Qt Network.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>

namespace quorvane {

// Downloads a URL, synchronously: a local event loop runs meanwhile that repaints windows but
// holds back the player's input. Bounded in time and size, the head of every answer as well as
// the body; when a bound is reached the connection is closed at once, and nothing of the
// request goes on after the call.
class HttpFetcher
{
public:
    struct Limits
    {
        // For the whole exchange: connecting, every redirect, the heads and the body.
        std::chrono::milliseconds timeout{5000};
        qint64 maxBytes = 64 * 1024;
    };

    struct Download
    {
        enum class Status {
            Fetched, // body is the whole body as the server stored it
            Failed,  // no usable answer: see fetch
            Encoded, // the server answered, but with a compressed or otherwise encoded body
        };
        Status status = Status::Failed;
        QByteArray body;

        bool fetched() const { return status == Status::Fetched; }
    };

    virtual ~HttpFetcher() = default;

    // Fails on a refused URL (see isAllowedUrl), no answer within the timeout, an HTTP error
    // status, a head or a body over its cap, a redirect not allowed (see isAllowedRedirect) or
    // too many of them, or an answer that is not HTTP.
    virtual Download fetch(const QUrl &url, const Limits &limits) = 0;

    // fetch, with the body then replacing the file at path atomically (a link at the path is
    // replaced, not followed). False on any failure, or when path is no place to write (asked
    // before anything is asked of the server).
    bool fetchToFile(const QUrl &url, const QString &path, const Limits &limits);
};

// A literal 127.0.0.0/8 or ::1 host. Names such as "localhost" are not trusted to resolve there.
bool isLoopbackHost(const QUrl &url);

// Only https is used; plain http only for a loopback host. Never with user name or password.
bool isAllowedUrl(const QUrl &url);

// A redirect is followed only to the place the request began: the same scheme, host and port,
// which is https but for a test's loopback http. The maker's server is one host; a redirect
// elsewhere is not followed, and the other host's name is never even looked up.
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
