#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Writes the bytes to the file, replacing it. Throws std::runtime_error naming the file when it
// cannot be written in full.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
