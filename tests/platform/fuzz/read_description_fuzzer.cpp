/*
 * Hands each libFuzzer input to ReadFuzzedDescription as text of explicit length, without a
 * terminator.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadFuzzedDescription(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
