#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "fuzz/fuzz_form.h"

namespace {

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every description the fuzzer was seeded with or kept goes through the reader, and the
// window through painting, again: each either reads or is refused with its error.
TEST(FuzzCorpus, ReplaysThroughTheReaderWithoutFault) {
    const std::map<std::string, bool> seeds = {
        {"every_property.form", true},
        {"plain.form", true},
        {"crlf_and_comments.form", true},
        {"broken_string.form", false},
        {"nested.form", false},
        // Once refused only when its label painted, which threw out of the loop.
        {"font_name_unknown.form", false},
    };
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CRUMLET_FUZZ_CORPUS)) {
        const std::string name = entry.path().filename().string();
        const bool reads = ReadFuzzedDescription(Slurp(entry.path()));
        if (auto seed = seeds.find(name); seed != seeds.end()) {
            EXPECT_EQ(reads, seed->second) << name;
        }
        ++replayed;
    }
    EXPECT_GE(replayed, static_cast<int>(seeds.size()));
}

} // namespace
