// supportcommands.cpp: the "File" menu's "Help file" and "Check for updates..." commands.
#include "startup/supportcommands.h"

#include "platform/networkcopy.h"
#include "startup/updatecheck.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace quorvane {

namespace {

// The hourglass over the whole application, taken down exactly once on every way out,
// so that no path of a command can leave the player with a busy pointer.
class BusyPointer
{
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { release(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    void release()
    {
        if (m_set) {
            m_set = false;
            QGuiApplication::restoreOverrideCursor();
        }
    }

private:
    bool m_set = true;
};

} // namespace

void openHelp(QWidget *parent, const Services &services)
{
    if (services.paths.install.isEmpty())
        return;
    // The player's language's document, else the English one.
    QString document = services.paths.helpDocument();
    if (!QFileInfo(document).isFile())
        document = services.paths.englishHelpDocument();
    if (!QFileInfo(document).isFile()) {
        if (services.messages)
            services.messages->inform(
                parent, QStringLiteral("TELMORANS"),
                QCoreApplication::translate("SupportCommands",
                                            "Help file does not exisit, contact TELMORANS"));
        return;
    }
    // The viewer is started from the installation folder, which stays current for the run.
    if (!QDir::setCurrent(services.paths.install))
        return;
    // Once a viewer runs, its failures are its business: the game does not wait for it. But
    // where the desktop has nothing to open the document with, the player hears so, and where
    // the file is, to open it another way.
    const QString path = QFileInfo(document).absoluteFilePath();
    if (services.opener && !services.opener->open(path) && services.messages)
        services.messages->inform(
            parent, QCoreApplication::translate("SupportCommands", "TELMORANS : Help"),
            QCoreApplication::translate("SupportCommands",
                                        "The help file cannot be opened: the system has no "
                                        "program to show it (a PDF viewer).\n\nThe help file "
                                        "is:\n%1")
                .arg(QDir::toNativeSeparators(path)));
}

void checkForUpdates(QWidget *parent, const Services &services)
{
    BusyPointer busy;
    const auto serverDown = [&] {
        busy.release();
        if (services.messages)
            services.messages->inform(
                parent, QStringLiteral("TELMORANS"),
                QCoreApplication::translate("SupportCommands", "Server down check later."));
    };

    if (!services.connectivity || !services.connectivity->isOnline()) {
        busy.release();
        if (services.messages)
            services.messages->inform(
                parent,
                QCoreApplication::translate("SupportCommands",
                                            "TELMORANS : Internet connection required"),
                QCoreApplication::translate("SupportCommands",
                                            "Active Internet connection is required."));
        return;
    }

    // No server configured: nothing is asked of anyone, and a failed download says nothing.
    const QUrl url = serverUrl(services.settings.server, QLatin1String(kVersionFilePath));
    if (!url.isValid() || !services.http)
        return;
    if (services.paths.documents.isEmpty() || !services.files)
        return serverDown();
    const QString copy = services.paths.updateCopy();

    HttpFetcher::Limits limits;
    limits.maxBytes = kVersionFileMaxBytes;
    const HttpFetcher::Download download = services.http->fetch(url, limits);
    // An answer that came but cannot be read as it stands (a compressed one, asked for plain)
    // is the server's fault, not a version to compare.
    if (download.status == HttpFetcher::Download::Status::Encoded)
        return serverDown();
    if (!download.fetched())
        return;

    // The copy is made new: whatever else has its name is not written to, nor removed.
    const DownloadCopy local = DownloadCopy::create(copy, download.body);
    if (local.status() == DownloadCopy::Status::InTheWay) {
        busy.release();
        if (services.messages)
            services.messages->inform(
                parent, QCoreApplication::translate("SupportCommands", "TELMORANS : Update"),
                QCoreApplication::translate(
                    "SupportCommands",
                    "The update check could not save its download, because \"%1\" is a link, "
                    "a folder or something else that is not a plain file. It was left as it is.")
                    .arg(QDir::toNativeSeparators(copy)));
        return;
    }
    if (local.status() != DownloadCopy::Status::Created)
        return serverDown();

    // A copy that cannot be read is left where it is; the next check replaces it.
    const std::optional<QByteArray> remote = services.files->readFirstLine(copy);
    if (!remote)
        return serverDown();
    // Only the file made above is removed; anything put in its place since stays.
    if (local.isStillAtItsPath() && !services.files->remove(copy))
        return serverDown();
    const QString running = runningVersionText();
    busy.release();

    if (!services.messages)
        return;
    if (isNewerVersion(*remote, running))
        services.messages->inform(
            parent, QCoreApplication::translate("SupportCommands", "TELMORANS : Update - "),
            QCoreApplication::translate(
                "SupportCommands",
                "updates available. Send email for the link to download Updates"));
    else
        services.messages->inform(
            parent, QCoreApplication::translate("SupportCommands", "TELMORANS : Update"),
            QCoreApplication::translate("SupportCommands", "No updates available."));
}

} // namespace quorvane
