// networkmodule.h: the network client, loaded from its own module the first time the game
// asks for it. Qt Network and the libraries it pulls in (Kerberos, proxy support) then cost
// nothing at start-up, nor in a game that never goes online.
#pragma once

#include "platform/network.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace quorvane {

// What the module hands over. Both belong to the caller.
struct NetworkClients
{
    std::unique_ptr<HttpFetcher> http;
    std::unique_ptr<Connectivity> connectivity;
};

// The module's one exported function: fills clients and returns true when interfaceVersion is
// the one it was built with. server is the configured server, for the connectivity check.
using NetworkModuleEntry = bool (*)(int interfaceVersion, const QUrl &server,
                                    NetworkClients &clients);
inline constexpr char kNetworkModuleEntry[] = "quorvane_network_clients";
// Raised whenever the classes above change shape, so that a stale module is refused.
inline constexpr int kNetworkModuleInterface = 2;
// The module's base name; QLibrary adds "lib" and ".so", ".dll" or ".dylib".
inline constexpr char kNetworkModuleName[] = "quorvane_network";

class NetworkModule : public HttpFetcher, public Connectivity
{
public:
    // folder: the absolute path of the folder that holds the module, the installation's module
    // folder (installFolders().modules); the module is never looked for anywhere else.
    NetworkModule(QString folder, QUrl server);
    ~NetworkModule() override;

    // A module that cannot be loaded is a network that cannot be reached: every fetch fails
    // and the machine counts as offline.
    Download fetch(const QUrl &url, const Limits &limits) override;
    bool isOnline() override;

    // Loads the module at the first call; later calls say how that went.
    bool load();

private:
    QString m_folder;
    QUrl m_server;
    bool m_tried = false;
    NetworkClients m_clients;
};

} // namespace quorvane
