// networkmodule.cpp: loading the network client on first use.
#include "platform/networkmodule.h"

#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

namespace quorvane {

namespace {
Q_LOGGING_CATEGORY(lcNetwork, "quorvane.network")
}

NetworkModule::NetworkModule(QString folder, QUrl server)
    : m_folder(std::move(folder)), m_server(std::move(server))
{}

// The clients are the module's code; the module itself stays loaded until the program ends.
NetworkModule::~NetworkModule() = default;

bool NetworkModule::load()
{
    if (m_tried)
        return m_clients.http && m_clients.connectivity;
    m_tried = true;
    // A relative folder would make the current directory, or the loader's search path,
    // decide which code runs.
    if (!QDir::isAbsolutePath(m_folder)) {
        qCWarning(lcNetwork, "network module: not an absolute folder: %ls",
                  qUtf16Printable(m_folder));
        return false;
    }
    QLibrary library(QDir(m_folder).filePath(QLatin1String(kNetworkModuleName)));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto entry = reinterpret_cast<NetworkModuleEntry>(library.resolve(kNetworkModuleEntry));
    NetworkClients clients;
    if (!entry || !entry(kNetworkModuleInterface, m_server, clients) || !clients.http ||
        !clients.connectivity) {
        qCWarning(
            lcNetwork, "network module not usable: %ls",
            qUtf16Printable(entry ? QStringLiteral("interface mismatch") : library.errorString()));
        return false;
    }
    m_clients = std::move(clients);
    return true;
}

HttpFetcher::Download NetworkModule::fetch(const QUrl &url, const Limits &limits)
{
    return load() ? m_clients.http->fetch(url, limits) : Download{};
}

bool NetworkModule::isOnline()
{
    return load() && m_clients.connectivity->isOnline();
}

} // namespace quorvane
