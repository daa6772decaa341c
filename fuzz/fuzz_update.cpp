// fuzz_update.cpp: the version file's first line against the running version.
#include "fuzzchecks.h"
#include "fuzzmain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quorvane::fuzz;
    stopOnBroken(checkUpdate(inputBytes(data, size)));
    return 0;
}
