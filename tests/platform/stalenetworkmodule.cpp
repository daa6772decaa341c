// stalenetworkmodule.cpp: a network module built for another interface than the game's.
#include "platform/networkmodule.h"

extern "C" Q_DECL_EXPORT bool quorvane_network_clients(int, const QUrl &,
                                                       quorvane::NetworkClients &)
{
    return false;
}
