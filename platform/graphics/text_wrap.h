#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Breaks text at spaces into lines no wider than width, as measured; a word wider than the
// box stands alone on its line. The spaces at a break are dropped.
std::vector<std::string> WrapText(std::string_view text, int width,
                                  const std::function<int(std::string_view)>& measure);
