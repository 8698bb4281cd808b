#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A game starts slow; the level table speeds it up as the score passes each threshold.
inline constexpr int FirstLevelInterval = 800;
inline constexpr std::string_view FirstLevelCaption = "1";

struct TLevelStep {
    std::int32_t ScoreAbove;
    int Interval;
    std::string_view Caption;
};

// Every step the score exceeds is applied in turn, so the last one matched wins.
inline constexpr std::array<TLevelStep, 5> LevelTable{{
    {2000, 700, "2"},
    {4000, 600, "3"},
    {6000, 500, "4"},
    {8000, 400, "5"},
    {10000, 300, "MWOWM"},
}};
