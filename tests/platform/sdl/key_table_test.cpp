// The codes the game sees for keys as SDL reports them. SDL gives the keypad's keys the same
// scancode and key code whatever NumLock says (SDL_SCANCODE_KP_4 and SDLK_KP_4 for the key with
// 4 and a left arrow), and tells NumLock only in the modifiers.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_keys.h"
#include "platform/virtual_keys.h"

namespace {

struct TKeyCase {
    const char* Name;
    SDL_Scancode Place;
    Uint16 Modifiers;
    WORD Expected;
};

// The key code as SDL's X11 driver gives it: the character for letters and digits of the
// layout, and for every other key its scancode marked as such.
SDL_Keysym KeysymOf(SDL_Scancode place, Uint16 modifiers) {
    SDL_Keysym key{};
    key.scancode = place;
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
        key.sym = SDLK_a + (place - SDL_SCANCODE_A);
    } else if (place == SDL_SCANCODE_4) {
        key.sym = SDLK_4;
    } else {
        key.sym = SDL_SCANCODE_TO_KEYCODE(place);
    }
    key.mod = modifiers;
    return key;
}

} // namespace

TEST(KeyTableTest, TheKeypadSteersWithNumLockOffAndTypesDigitsWithItOn) {
    const TKeyCase cases[] = {
        {"keypad 4", SDL_SCANCODE_KP_4, KMOD_NONE, VK_LEFT},
        {"keypad 8", SDL_SCANCODE_KP_8, KMOD_NONE, VK_UP},
        {"keypad 6", SDL_SCANCODE_KP_6, KMOD_NONE, VK_RIGHT},
        {"keypad 2", SDL_SCANCODE_KP_2, KMOD_NONE, VK_DOWN},
        {"keypad 7", SDL_SCANCODE_KP_7, KMOD_NONE, VK_HOME},
        {"keypad 1", SDL_SCANCODE_KP_1, KMOD_NONE, VK_END},
        {"keypad 9", SDL_SCANCODE_KP_9, KMOD_NONE, VK_PRIOR},
        {"keypad 3", SDL_SCANCODE_KP_3, KMOD_NONE, VK_NEXT},
        {"keypad 0", SDL_SCANCODE_KP_0, KMOD_NONE, VK_INSERT},
        {"keypad point", SDL_SCANCODE_KP_PERIOD, KMOD_NONE, VK_DELETE},
        {"keypad 5", SDL_SCANCODE_KP_5, KMOD_NONE, VK_CLEAR},
        {"shifted keypad 4", SDL_SCANCODE_KP_4, KMOD_LSHIFT, VK_LEFT},
        {"keypad 4, NumLock", SDL_SCANCODE_KP_4, KMOD_NUM, VK_NUMPAD0 + 4},
        {"keypad 8, NumLock", SDL_SCANCODE_KP_8, KMOD_NUM, VK_NUMPAD0 + 8},
        {"keypad 6, NumLock", SDL_SCANCODE_KP_6, KMOD_NUM, VK_NUMPAD0 + 6},
        {"keypad 2, NumLock", SDL_SCANCODE_KP_2, KMOD_NUM, VK_NUMPAD0 + 2},
        {"keypad 0, NumLock", SDL_SCANCODE_KP_0, KMOD_NUM, VK_NUMPAD0},
        {"keypad 5, NumLock", SDL_SCANCODE_KP_5, KMOD_NUM, VK_NUMPAD0 + 5},
        {"keypad 9, NumLock", SDL_SCANCODE_KP_9, KMOD_NUM, VK_NUMPAD0 + 9},
        {"keypad point, NumLock", SDL_SCANCODE_KP_PERIOD, KMOD_NUM, VK_DECIMAL},
        {"keypad 4, NumLock and Ctrl", SDL_SCANCODE_KP_4, KMOD_NUM | KMOD_LCTRL, VK_NUMPAD0 + 4},
        {"keypad 4, NumLock and Shift", SDL_SCANCODE_KP_4, KMOD_NUM | KMOD_LSHIFT, VK_LEFT},
        {"keypad 0, NumLock and Shift", SDL_SCANCODE_KP_0, KMOD_NUM | KMOD_RSHIFT, VK_INSERT},
        {"keypad point, NumLock and Shift", SDL_SCANCODE_KP_PERIOD, KMOD_NUM | KMOD_LSHIFT,
         VK_DELETE},
        // The keys with one meaning keep it whatever NumLock says.
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, KMOD_NONE, VK_RETURN},
        {"keypad Enter, NumLock", SDL_SCANCODE_KP_ENTER, KMOD_NUM, VK_RETURN},
        {"keypad plus, NumLock", SDL_SCANCODE_KP_PLUS, KMOD_NUM, VK_ADD},
        {"keypad divide", SDL_SCANCODE_KP_DIVIDE, KMOD_NONE, VK_DIVIDE},
        {"left arrow, NumLock", SDL_SCANCODE_LEFT, KMOD_NUM, VK_LEFT},
        {"down arrow", SDL_SCANCODE_DOWN, KMOD_NONE, VK_DOWN},
        {"Home, NumLock", SDL_SCANCODE_HOME, KMOD_NUM, VK_HOME},
        {"digit 4, NumLock", SDL_SCANCODE_4, KMOD_NUM, '4'},
        {"letter A, NumLock", SDL_SCANCODE_A, KMOD_NUM, 'A'},
        {"NumLock itself", SDL_SCANCODE_NUMLOCKCLEAR, KMOD_NONE, VK_NUMLOCK},
    };
    for (const TKeyCase& c : cases) {
        EXPECT_EQ(VirtualKeyOf(KeysymOf(c.Place, c.Modifiers)), c.Expected) << c.Name;
    }
}
