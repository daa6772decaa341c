// networkentry.cpp: the network module's entry point (see networkmodule.h).
#include "platform/networkclient.h"
#include "platform/networkmodule.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT bool quorvane_network_clients(int interfaceVersion, const QUrl &server,
                                                       quorvane::NetworkClients &clients)
{
    if (interfaceVersion != quorvane::kNetworkModuleInterface)
        return false;
    clients.http = std::make_unique<quorvane::NetworkFetcher>();
    clients.connectivity = std::make_unique<quorvane::SystemConnectivity>(server);
    return true;
}

// The entry's type is checked here, where both sides meet.
static_assert(std::is_same_v<decltype(&quorvane_network_clients), quorvane::NetworkModuleEntry>);
