// fakes.cpp: stand-ins for the platform layer.
#include "fakes.h"

#include <QSaveFile>

namespace quorvane::test {

// Logs the box first, then runs the hook, then picks the answer. A hook can therefore look at the
// box in shown, and can still queue the answer to it.
MessageBoxes::Answer FakeMessageBoxes::ask(QWidget *, Icon icon, const QString &title,
                                           const QString &text, Buttons buttons)
{
    shown.append({icon, title, text, buttons});
    if (whileShown) {
        // Taken out and cleared before it runs, so a box opened by the hook does not run it again,
        // and the hook may set a new one for a later box.
        auto hook = std::move(whileShown);
        whileShown = nullptr;
        hook();
    }
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

bool FlakyFileStore::matches(const QSet<QString> &set, const QString &path)
{
    return set.contains(path) || set.contains(QString());
}

std::optional<QByteArray> FlakyFileStore::readFirstLine(const QString &path) const
{
    // Logged before the failure check, here and in the other operations, so calls also lists
    // attempts that were made to fail.
    calls << QStringLiteral("read ") + path;
    if (matches(failRead, path))
        return std::nullopt;
    return DiskFileStore::readFirstLine(path);
}

WriteResult FlakyFileStore::create(const QString &path, const QByteArray &content)
{
    calls << QStringLiteral("create ") + path;
    // A forced failure returns before the disk is touched, so an existing file keeps its content.
    if (matches(failCreate, path))
        return {WriteFault::Failed, {}};
    return DiskFileStore::create(path, content);
}

WriteResult FlakyFileStore::replace(const QString &path, const QByteArray &content, Links links)
{
    calls << QStringLiteral("replace ") + path;
    if (matches(failReplace, path))
        return {WriteFault::Failed, {}};
    return DiskFileStore::replace(path, content, links);
}

bool FlakyFileStore::remove(const QString &path)
{
    calls << QStringLiteral("remove ") + path;
    // The forced failure is tested first, and then the file stays in place.
    return !matches(failRemove, path) && DiskFileStore::remove(path);
}

std::optional<QString> FlakyFileStore::setAside(const QString &path, const QString &ending)
{
    calls << QStringLiteral("set aside ") + path;
    if (matches(failSetAside, path))
        return std::nullopt;
    return DiskFileStore::setAside(path, ending);
}

HttpFetcher::Download FakeFetcher::fetch(const QUrl &url, const Limits &)
{
    // Noted even when the fetch fails. The limits are ignored, so a body of any size is handed
    // over.
    requested << url;
    if (!succeed)
        return {failure, {}};
    return {Download::Status::Fetched, body};
}

// Given four values, the fifth call ends the test program with "asked for value 5 of 4".
float FixedUniform::next()
{
    // A test that asks for more values than it gave would otherwise see a draw that never ends.
    if (m_next >= m_values.size())
        qFatal("FixedUniform: asked for value %lld of %lld", qlonglong(m_next + 1),
               qlonglong(m_values.size()));
    return m_values.at(m_next++);
}

} // namespace quorvane::test
