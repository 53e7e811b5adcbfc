/*
 * Translates SDL key codes and UTF-8 text into the integer codes that the backend hands to its
 * event sink. A key press goes through two separate lookups, one for the key as a button and one
 * for the character it types, while ordinary text arrives as UTF-8 and is split into code points.
 * The functions keep no state, and 0 means that a key has no code.
 */
#include "platform/sdl/sdl_keys.h"

#include <utility>

#include "platform/input.h"

namespace plat::sdl {

namespace {

// Searched in order after the ranges in GameKey. Two SDL keys may share one code, as Return and
// the keypad's Enter do.
constexpr std::pair<SDL_Keycode, int> kNamedKeys[] = {
    {SDLK_BACKSPACE, key::Backspace}, {SDLK_TAB, key::Tab},
    {SDLK_RETURN, key::Enter},        {SDLK_KP_ENTER, key::Enter},
    {SDLK_ESCAPE, key::Escape},       {SDLK_SPACE, key::Space},
    {SDLK_LEFT, key::Left},           {SDLK_UP, key::Up},
    {SDLK_RIGHT, key::Right},         {SDLK_DOWN, key::Down},
    {SDLK_DELETE, key::Delete},       {SDLK_LGUI, key::LeftSystem},
    {SDLK_RGUI, key::RightSystem},    {SDLK_LSHIFT, key::LeftShift},
    {SDLK_RSHIFT, key::RightShift},   {SDLK_LCTRL, key::LeftControl},
    {SDLK_RCTRL, key::RightControl},  {SDLK_LALT, key::LeftAlt},
    {SDLK_RALT, key::RightAlt},       {SDLK_BACKQUOTE, key::Tilde},
};

constexpr int kReplacementChar = 0xFFFD;

}  // namespace

int GameKey(SDL_Keycode key) {
    // Letters by their upper-case code: the game asks for Q, not q.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // Needs the game's codes from F1 to F12 to be consecutive, as SDL's are: F3 gives key::F1 + 2.
    if (key >= SDLK_F1 && key <= SDLK_F12) return key::F1 + (key - SDLK_F1);
    for (const auto& [sdlKey, code] : kNamedKeys) {
        if (sdlKey == key) return code;
    }
    return 0;
}

// The backend asks this on repeated key presses too, so a held Backspace keeps typing, whereas
// GameKey's code is sent for the first press only.
int ControlChar(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return key::Enter;
        case SDLK_BACKSPACE:
            return key::Backspace;
        case SDLK_TAB:
            return key::Tab;
        case SDLK_ESCAPE:
            return key::Escape;
        default:
            return 0;
    }
}

std::vector<int> CodePoints(std::string_view utf8) {
    std::vector<int> out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + length > utf8.size()) {
            out.push_back(kReplacementChar);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For C3 A9 it is 0x7F >> 2 = 0x1F,
        // which leaves 3, and the loop then makes 3 << 6 | 0x29 = 0xE9.
        int cp = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = valid && (next >> 6) == 0x2;
            cp = cp << 6 | (next & 0x3F);
        }
        out.push_back(valid ? cp : kReplacementChar);
        // After a broken sequence only the lead byte is skipped, so C3 followed by 'A' gives
        // U+FFFD and then 'A'.
        i += valid ? length : 1;
    }
    return out;
}

}  // namespace plat::sdl
