#pragma once
// From SDL's keyboard to the game's key codes (input.h) and typed characters.

#include <SDL_keyboard.h>

#include <string_view>
#include <vector>

namespace plat::sdl {

/// The game's code of a key, or 0 for a key the game does not know.
int GameKey(SDL_Keycode key);

/// The character the game's text input receives on the key's press (Enter, Backspace,
/// Tab and Esc, which SDL's text input leaves out), or 0.
int ControlChar(SDL_Keycode key);

/// The code points of UTF-8 text; a broken sequence counts as U+FFFD.
std::vector<int> CodePoints(std::string_view utf8);

}  // namespace plat::sdl
