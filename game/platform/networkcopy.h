// networkcopy.h: the local copy of something downloaded. What a server sent is outside input,
// and so is whatever stands where the copy goes: the copy is always a file made new, never
// written through a link or into a file that was there, and removed only while the name still
// leads to the file made here.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace quorvane {

class DownloadCopy
{
public:
    enum class Status {
        Created,  // the copy holds the content
        InTheWay, // a link, a folder or anything else but a plain file has the copy's name;
                  // it was left as it is
        Failed,   // the copy could not be made or written; nothing of it is left
    };

    // A plain file already at path is an earlier copy (one whose reading failed): its name is
    // removed first, never its content written to.
    static DownloadCopy create(const QString &path, const QByteArray &content);

    DownloadCopy(DownloadCopy &&) noexcept;
    DownloadCopy &operator=(DownloadCopy &&) noexcept;
    ~DownloadCopy();

    Status status() const { return m_status; }
    // True while path names the very file create made (not one put in its place since).
    bool isStillAtItsPath() const;

private:
    struct Handle;
    DownloadCopy(Status status, std::unique_ptr<Handle> handle);

    Status m_status = Status::Failed;
    std::unique_ptr<Handle> m_handle;
};

} // namespace quorvane
