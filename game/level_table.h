#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

struct TLevelStep {
    std::int32_t ScoreAbove;
    int Interval;
    std::string_view Caption;
};

// A game starts slow on the first level, whatever its threshold says; each later step applies
// once the score exceeds its threshold, every step in turn, so the last one matched wins.
inline constexpr std::array<TLevelStep, 6> LevelTable{{
    {0, 800, "1"},
    {2000, 700, "2"},
    {4000, 600, "3"},
    {6000, 500, "4"},
    {8000, 400, "5"},
    {10000, 300, "MWOWM"},
}};
inline constexpr const TLevelStep& FirstLevel = LevelTable.front();
inline constexpr std::span<const TLevelStep> LevelSteps = std::span(LevelTable).subspan<1>();
