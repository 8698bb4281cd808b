/*
 * Hands each libFuzzer input to ReadFuzzedXSettings as a byte span.
 */
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_headers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadFuzzedXSettings(std::span(data, size));
    return 0;
}
