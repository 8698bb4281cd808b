#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

class TObject;

using WORD = std::uint16_t;

enum TShiftStateFlag : unsigned { ssShift = 1u << 0, ssAlt = 1u << 1, ssCtrl = 1u << 2 };

// The modifier keys held while a key went down.
class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftStateFlag> flags) {
        for (TShiftStateFlag flag : flags) {
            bits_ |= flag;
        }
    }

    constexpr bool Contains(TShiftStateFlag flag) const { return (bits_ & flag) != 0; }
    constexpr TShiftState operator|(TShiftStateFlag flag) const {
        TShiftState with = *this;
        with.bits_ |= flag;
        return with;
    }

    friend constexpr bool operator==(TShiftState, TShiftState) = default;

private:
    unsigned bits_ = 0;
};

// Handlers are the form's methods bound by name; the sender is the component that raised the
// event. A key handler gets Key by reference, as handlers are written, but the framework never
// reads it back: changing it changes nothing.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;

// Raises the event through a copy of its handler, so a handler that rebinds the event does not
// pull its own code from under itself; an event with no handler raises nothing.
inline void Raise(TNotifyEvent event, TObject* sender) {
    if (event) {
        event(sender);
    }
}
