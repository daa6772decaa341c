// networkclient.h: the HTTP client and the connectivity check over Qt Network.
#pragma once

#include "platform/network.h"

namespace quorvane {

// The real client: HTTP/1.1 over a socket of its own for each request, on the calling thread,
// so that a request stopped is a connection closed.
class NetworkFetcher : public HttpFetcher
{
public:
    // How many redirects one fetch follows.
    static constexpr int kMaxRedirects = 3;

    NetworkFetcher() = default;
    // Never waits longer than timeoutCap, whatever a caller's limits say (tests use a short one).
    explicit NetworkFetcher(std::chrono::milliseconds timeoutCap) : m_timeoutCap(timeoutCap) {}

    Download fetch(const QUrl &url, const Limits &limits) override;

private:
    std::chrono::milliseconds m_timeoutCap{0};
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
