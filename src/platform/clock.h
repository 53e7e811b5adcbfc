#pragma once
// The one clock of the game. Everything that measures time reads it, so a test can
// run an hour of play in a second and get the same result every time.

namespace plat {

/// Milliseconds since the program started. Starts above 100, so that timers whose
/// due time begins at 0 are already due on the first frame.
int Millisecs();

/// Sleeps for about `ms` milliseconds (advances the clock at once under test).
void Delay(int ms);

}  // namespace plat
