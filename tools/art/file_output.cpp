/*
 * Writes a byte buffer to disk in one go and reports failure once, at the end.
 */
#include "file_output.h"

#include <fstream>
#include <stdexcept>

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test below also catches a late write error.
    file.close();
    if (!file) {
        throw std::runtime_error("could not write " + path.string());
    }
}
