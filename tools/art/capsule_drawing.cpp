#include "capsule_drawing.h"

#include <array>

namespace {

// The caps taper over five rows, so that each half leaves the same 18 corner pixels clear.
constexpr std::string_view Rows = R"(
...###...
..#WWl#..
..#WWl#..
.#lWWlm#.
.#lWWlm#.
#lWWllmm#
#lWWllmm#
#lWWllmm#
#lWWllmm#
#lWWllmm#
#llllmmm#
#mmmmmmm#
#########
#dhhddee#
#dhhddee#
#dhhddee#
#dhhddee#
#dhhddee#
#dhhddee#
.#dhdde#.
.#dhdde#.
..#hde#..
..#dee#..
...###...
)";

constexpr std::array<TLegendEntry, 8> Legend = {{
    {'.', Magenta},
    {'#', {40, 40, 48}},
    {'W', White},
    {'l', {224, 224, 228}},
    {'m', {188, 188, 196}},
    {'h', {132, 132, 140}},
    {'d', {96, 96, 104}},
    {'e', {70, 70, 78}},
}};

} // namespace

TTextArt CapsuleDrawing() {
    return {"capsule drawing", 9, 24, Rows, Legend};
}
