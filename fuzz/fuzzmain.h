// fuzzmain.h: the one entry point every fuzz target shares: run a check, stop on a fault.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace quorvane::fuzz {

// libFuzzer keeps the input that made the process abort, so a broken property is a crash.
inline void stopOnBroken(const QStringList &broken)
{
    if (broken.isEmpty())
        return;
    for (const QString &line : broken)
        std::fprintf(stderr, "broken: %s\n", qUtf8Printable(line));
    std::abort();
}

// The fuzzer's own buffer, not a copy, so that a read past its end is caught.
inline QByteArray inputBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace quorvane::fuzz
