// fuzz_http.cpp: a server's answer read by the HTTP client's response reader, within limits.
#include "fuzzchecks.h"
#include "fuzzmain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quorvane::fuzz;
    stopOnBroken(checkHttpResponse(inputBytes(data, size)));
    return 0;
}
