#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_screen.h"

// Writes down every screen operation in the order the rules make them, so a test can compare
// the whole sequence: "Erase", "Draw", "RepaintWell", "RepaintPreview", "Score:33",
// "Level:2", "Interval:700".
class TRecordingScreen : public TGameScreen {
public:
    std::vector<std::string> Log;

    void DrawCurrPiece() override { Log.emplace_back("Draw"); }
    void EraseCurrPiece() override { Log.emplace_back("Erase"); }
    void RepaintWell() override { Log.emplace_back("RepaintWell"); }
    void RepaintPreview() override { Log.emplace_back("RepaintPreview"); }
    void SetScoreCaption(std::string_view text) override {
        Log.push_back("Score:" + std::string(text));
    }
    void SetLevelCaption(std::string_view text) override {
        Log.push_back("Level:" + std::string(text));
    }
    void SetDropInterval(int milliseconds) override {
        Log.push_back("Interval:" + std::to_string(milliseconds));
    }
};
