/*
 * Runs stored corpus files through the functions the fuzzers share, so that an input kept once is
 * tried again on each test run. Replay reads each file of a directory, passes its bytes to the
 * given reader and compares the result for names in the seed table. A broken promise inside a
 * reading function aborts the whole process instead of failing one expectation.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/fuzz_headers.h"

namespace {

std::vector<unsigned char> Slurp(const std::filesystem::path& file) {
    // Binary mode keeps line-end bytes as they are on platforms that translate them. A file that
    // cannot be opened gives an empty vector.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replays every file of a corpus through the fuzzer's reading, the named seeds each with the
// outcome it was made for; returns how many files were replayed.
template <typename TRead>
int Replay(const char* corpus, const std::map<std::string, bool>& seeds, TRead read) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        const std::vector<unsigned char> bytes = Slurp(entry.path());
        const bool reads = read(bytes);
        // A file without an entry in the table has no expected outcome; it passes as long as the
        // reader returns.
        if (auto seed = seeds.find(name); seed != seeds.end()) {
            EXPECT_EQ(reads, seed->second) << name;
        }
        ++replayed;
    }
    return replayed;
}

TEST(HeaderFuzzCorpus, PicturesReplayThroughTheHeaderReadersWithoutFault) {
    const std::map<std::string, bool> seeds = {
        {"indexed_8bit.bmp", true},     {"top_down_24bit.bmp", true},
        {"bitfields_32bit.bmp", true},  {"core_header_4bit.bmp", true},
        {"rle_8bit.bmp", true},         {"rows_cut_off.bmp", false},
        {"offset_past_end.bmp", false}, {"too_many_colours.bmp", false},
        {"one_image_32bit.ico", true},  {"two_images_8bit.ico", true},
        {"image_past_end.ico", false},  {"png_image.ico", false},
    };
    const int replayed =
        Replay(CRUMLET_PICTURE_CORPUS, seeds, [](const std::vector<unsigned char>& bytes) {
            return ReadFuzzedPicture(std::as_bytes(std::span(bytes)));
        });
    // An empty corpus would otherwise pass; the table's 12 names ask for 12 files or more.
    EXPECT_GE(replayed, static_cast<int>(seeds.size()));
}

TEST(HeaderFuzzCorpus, SettingsReplayThroughTheXSettingsReaderWithoutFault) {
    const std::map<std::string, bool> seeds = {
        {"double_click_lsb.bin", true},
        {"strings_msb.bin", true},
        {"colour.bin", true},
        {"none.bin", true},
        {"double_click_zero.bin", true},
        {"count_too_large.bin", false},
        {"unknown_type.bin", false},
        {"name_cut_off.bin", false},
    };
    const int replayed =
        Replay(CRUMLET_XSETTINGS_CORPUS, seeds,
               [](const std::vector<unsigned char>& bytes) { return ReadFuzzedXSettings(bytes); });
    EXPECT_GE(replayed, static_cast<int>(seeds.size()));
}

} // namespace
