#pragma once
// The text a message box shows. The window system sizes a box to its text and gives it no
// more room than the screen: a box wider or taller than that hides its button, or is
// refused outright, and the game then waits for ever.

#include <string>

namespace plat::detail {

/// At most this many characters a line and this many lines: even in wide letters, a box of
/// about 850 by 600 pixels in its usual font, which fits on a screen of 1024 by 768.
constexpr int kBoxLineChars = 64;
constexpr int kBoxMaxLines = 20;

/// The text wrapped at blanks to kBoxLineChars and, where it is still too long, cut in the
/// middle: a run without blanks (a path, mostly) keeps its start and the end that names the
/// file, and a text of too many lines keeps its first and last lines. A text that fits keeps
/// its lines; no character is ever split.
std::string FitMessageBoxText(const std::string& text);

}  // namespace plat::detail
