// network.h: the one HTTP client of the game, and whether the machine is connected.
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

// The real client over QNetworkAccessManager.
class NetworkFetcher : public HttpFetcher
{
public:
    // How many redirects one fetch follows.
    static constexpr int kMaxRedirects = 3;

    NetworkFetcher() = default;
    // Never waits longer than timeoutCap, whatever a caller's limits say (tests use a short one).
    explicit NetworkFetcher(std::chrono::milliseconds timeoutCap) : m_timeoutCap(timeoutCap) {}

    bool fetchToFile(const QUrl &url, const QString &path, const Limits &limits) override;

private:
    std::chrono::milliseconds m_timeoutCap{0};
};

class Connectivity
{
public:
    virtual ~Connectivity() = default;
    virtual bool isOnline() = 0;
};

// QNetworkInformation where a backend loads; otherwise an interface that is up, running, not
// loopback and has an address. A configured server on a loopback host counts as reachable.
class SystemConnectivity : public Connectivity
{
public:
    explicit SystemConnectivity(QUrl server = {}) : m_server(std::move(server)) {}
    bool isOnline() override;

private:
    QUrl m_server;
};

} // namespace quorvane
