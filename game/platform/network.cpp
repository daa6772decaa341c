// network.cpp: placeholder until the HTTP client lands; every request fails.
#include "platform/network.h"

namespace quorvane {

bool isAllowedUrl(const QUrl &)
{
    return false;
}

QUrl serverUrl(const QUrl &, const QString &)
{
    return {};
}

bool NetworkFetcher::fetchToFile(const QUrl &, const QString &, const Limits &)
{
    return false;
}

bool SystemConnectivity::isOnline()
{
    return false;
}

} // namespace quorvane
