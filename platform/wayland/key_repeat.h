#pragma once

#include <cstdint>
#include <optional>

// The repeat of a held key, which Wayland leaves to the client, on the backend's clock in ms:
// the key repeats once the compositor's delay has passed since its press, then at the
// compositor's rate, until it is released, another key goes down or the repeat is stopped.
class TKeyRepeat {
public:
    // The compositor's settings: repeats a second, where 0 lets no key repeat, and the delay
    // before the first, in ms. A change applies to the next repeat.
    void SetRate(int rate, int delay);
    // A key went down at now; it repeats when the keymap lets it, and any other key held
    // before stops repeating.
    void Press(std::uint32_t key, bool repeats, std::uint64_t now);
    void Release(std::uint32_t key);
    void Stop() { held_.reset(); }

    // When the held key repeats next; none while no key repeats.
    std::optional<std::uint64_t> Next() const;
    // The held key, when its repeat is due by now.
    std::optional<std::uint32_t> Due(std::uint64_t now);

private:
    struct THeld {
        std::uint32_t Key;
        std::uint64_t Next;
    };

    // A held key repeats after 600 ms, 25 times a second, until the compositor says otherwise.
    int rate_ = 25;
    int delay_ = 600;
    std::optional<THeld> held_;
};
