// fuzz_score.cpp: the score file's first line, read and written back under three locales.
#include "fuzzchecks.h"
#include "fuzzmain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quorvane::fuzz;
    stopOnBroken(checkScore(inputBytes(data, size)));
    return 0;
}
