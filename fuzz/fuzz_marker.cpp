// fuzz_marker.cpp: the bytes as the open marker, read from disk and run through the start-up.
#include "fuzzchecks.h"
#include "fuzzmain.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quorvane::fuzz;
    // One folder for the whole run: every input rewrites the files it uses.
    static const QTemporaryDir scratch;
    if (!scratch.isValid())
        stopOnBroken({QStringLiteral("no temporary folder: %1").arg(scratch.errorString())});
    stopOnBroken(checkMarker(inputBytes(data, size), scratch.path()));
    return 0;
}
