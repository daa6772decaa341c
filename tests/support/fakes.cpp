// fakes.cpp: stand-ins for the platform layer.
#include "fakes.h"

#include <QSaveFile>

namespace quorvane::test {

MessageBoxes::Answer FakeMessageBoxes::ask(QWidget *, Icon icon, const QString &title,
                                           const QString &text, Buttons buttons)
{
    shown.append({icon, title, text, buttons});
    if (whileShown) {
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

bool FlakyFileStore::exists(const QString &path) const
{
    return DiskFileStore::exists(path);
}

std::optional<QByteArray> FlakyFileStore::readFirstLine(const QString &path) const
{
    calls << QStringLiteral("read ") + path;
    if (matches(failRead, path))
        return std::nullopt;
    return DiskFileStore::readFirstLine(path);
}

bool FlakyFileStore::create(const QString &path, const QByteArray &content)
{
    calls << QStringLiteral("create ") + path;
    return !matches(failCreate, path) && DiskFileStore::create(path, content);
}

bool FlakyFileStore::replace(const QString &path, const QByteArray &content)
{
    calls << QStringLiteral("replace ") + path;
    return !matches(failReplace, path) && DiskFileStore::replace(path, content);
}

bool FlakyFileStore::remove(const QString &path)
{
    calls << QStringLiteral("remove ") + path;
    return !matches(failRemove, path) && DiskFileStore::remove(path);
}

bool FakeFetcher::fetchToFile(const QUrl &url, const QString &path, const Limits &)
{
    requested << url;
    if (!succeed)
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit();
}

float FixedUniform::next()
{
    if (m_values.isEmpty())
        return 0.0f;
    const float value = m_values.at(std::min(m_next, m_values.size() - 1));
    ++m_next;
    return value;
}

} // namespace quorvane::test
