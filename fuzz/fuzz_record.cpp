// fuzz_record.cpp: the texts of a game's record, as the history reads them back.
#include "fuzzchecks.h"
#include "fuzzmain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quorvane::fuzz;
    stopOnBroken(checkRecord(inputBytes(data, size)));
    return 0;
}
