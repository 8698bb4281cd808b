#pragma once

#include <string>

#include "platform/graphics/icon.h"

// Writes the icon as a PNG file with its transparency. Throws std::runtime_error naming the
// file when it cannot.
void SaveIconPng(const TIconImage& icon, const std::string& path);

// Reads a PNG file of any colour type as an icon image. Throws std::runtime_error naming the
// file when it cannot be read or decoded.
TIconImage LoadIconPng(const std::string& path);
