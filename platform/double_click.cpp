/*
 * Compares each press with the one remembered before it, then forgets or replaces that one.
 */
#include "double_click.h"

#include <cstdlib>

bool TDoubleClickRule::Press(const TNativeWindow* window, TMouseButton button, TPoint position,
                             std::uint64_t milliseconds) {
    // Limits are inclusive: by default 400 ms and 5 pixels still match, 401 ms does not.
    const bool doubleClick = first_ && first_->Window == window && first_->Button == button &&
                             milliseconds >= first_->Milliseconds &&
                             milliseconds - first_->Milliseconds <= limits_.Milliseconds &&
                             std::abs(position.X - first_->Position.X) <= limits_.Distance &&
                             std::abs(position.Y - first_->Position.Y) <= limits_.Distance;
    if (doubleClick) {
        first_.reset();
    } else {
        // A press that came too late can still begin a pair: at 0, 500 and 800 ms, the third
        // completes it.
        first_ = TPress{window, button, position, milliseconds};
    }
    return doubleClick;
}
