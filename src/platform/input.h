#pragma once
// Keyboard and mouse, as read by the frame loop. Key codes are the game's own:
// letters by their upper-case code, digits by theirs, and the constants below.

namespace plat {

namespace key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int LeftSystem = 91;  ///< Cmd on macOS, the left Super key elsewhere
inline constexpr int RightSystem = 92;
inline constexpr int F1 = 112;
inline constexpr int F4 = 115;
inline constexpr int LeftShift = 160;
inline constexpr int RightShift = 161;
inline constexpr int LeftControl = 162;
inline constexpr int RightControl = 163;
inline constexpr int LeftAlt = 164;
inline constexpr int RightAlt = 165;
inline constexpr int Tilde = 192;  ///< the key left of 1, ` and ~ on a US keyboard
inline constexpr int kCount = 256;
}  // namespace key

/// Mouse buttons: 1 left, 2 right, 3 middle.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 3;

/// Held now. A key pressed and released between two frames reads as held until a whole
/// frame, from one flip to the next, has passed since the press, so that readers on either
/// side of the flip see a chord tapped at once (Cmd+Q).
bool KeyDown(int code);
/// Presses of the key since it was last asked; asking resets the count. A press that
/// nothing asks for within two presented frames is dropped.
int KeyHit(int code);
/// The next typed character (a Unicode code point), or 0 when none is waiting. Enter,
/// Backspace, Tab and Esc arrive as 13, 8, 9 and 27. A chord with a system key (Cmd)
/// types nothing.
int GetChar();
/// Forgets pending key presses and typed characters; a key still held reads as up until it
/// is pressed again.
void FlushKeys();

bool MouseDown(int button);
/// Presses of the button since it was last asked; asking resets the count.
int MouseHit(int button);
/// Forgets pending presses; a button still held reads as up until pressed again.
void FlushMouse();
/// How many times the mouse has been flushed so far: lets a screen tell a press that a
/// flush ended from one that the player released.
long MouseFlushes();
/// The pointer in virtual-resolution units (see gfx.h), not moved by the origin.
float MouseX();
float MouseY();
/// Where the latest press of the button happened, in the same units: the pointer may have
/// moved on before a frame saw the press.
float MousePressX(int button);
float MousePressY(int button);
/// Where the latest release of the button happened: the pointer may have moved on since.
float MouseReleaseX(int button);
float MouseReleaseY(int button);
/// Moves the pointer to a point in virtual-resolution units.
void MoveMouse(float x, float y);

}  // namespace plat
