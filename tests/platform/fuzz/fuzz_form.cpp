#include "fuzz_form.h"

#include "platform/headless/headless_session.h"

namespace {

// Painting a window of the largest size allowed costs more than reading it; fuzzing spends
// its time better on the reader.
constexpr int PaintedPixels = 512 * 512;

} // namespace

bool ReadFuzzedDescription(std::string_view text) {
    THeadlessSession session;
    TFuzzForm* form = nullptr;
    try {
        Application->CreateForm(form, "FUZZ", text);
    } catch (const EDescriptionError&) {
        return false;
    }
    const int pixels = form->ClientWidth() * form->ClientHeight();
    if (pixels > 0 && pixels <= PaintedPixels) {
        session.Start();
        session.AdvanceTime(1000);
    }
    return true;
}
