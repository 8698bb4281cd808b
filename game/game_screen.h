#pragma once

#include <string_view>

// Everything the rules ask of the window, called at the moments the rules give. Drawing and
// erasing are done in the window's pixels when the call returns, and so is a repaint, so the
// rules can go on knowing the window holds the model; the screen shows those pixels once the
// window presents them, after the handler that asked.
class TGameScreen {
public:
    virtual ~TGameScreen() = default;

    // Draws the falling piece at its place on the well.
    virtual void DrawCurrPiece() = 0;
    // Shows again what the well holds in the 4 x 4 box at the falling piece's origin.
    virtual void EraseCurrPiece() = 0;
    // Redraws the whole well from the model: background, settled bricks, falling piece.
    virtual void RepaintWell() = 0;
    // Redraws the preview from the next piece.
    virtual void RepaintPreview() = 0;
    virtual void SetScoreCaption(std::string_view text) = 0;
    virtual void SetLevelCaption(std::string_view text) = 0;
    // The drop timer's interval in milliseconds; setting the same value again must not restart
    // the timer.
    virtual void SetDropInterval(int milliseconds) = 0;
};
