#pragma once
// The newsletter's saved state and its play-time schedule. The state file "Newsletter.dat"
// in the maker's folder is shared by the maker's games: it holds whether the player
// subscribed, and each game's play clock and showing count under the game's own key. A
// marker file in this game's folder records that the player never wants the panel again.
// The panel opens over the game screen after 30 minutes counted there.
//
// Everything here does nothing while the newsletter is off (no "gfx/newsletter" in the
// resource folder).

#include <memory>
#include <string>

class TEkran;
class TRCMFile;

/// Non-zero when the resource folder holds "gfx/newsletter": the newsletter is on.
extern int NewsLetterOn;
/// The shared state file, read at start-up and kept for writing back.
extern std::unique_ptr<TRCMFile> NewsLetterFile;
extern int Newsletter_Seconds;
extern int Newsletter_Minutes;
extern int Newsletter_NiePokazujWiecej;  ///< "don't show again": the player opted out
/// The millisecond clock after which the play clock counts its next second.
extern int Newsletter_NextSecond;
extern int Newsletter_IleRazy;   ///< "how many times" the panel was shown
extern int Newsletter_Zapisany;  ///< "subscribed"
/// This game's key in the shared state file: myFolderName with "-" and " " as "_".
extern std::string MyAppName;

/// The play time after which the panel opens.
inline constexpr int kNewsletterMinutes = 30;

/// Reads the shared state while the newsletter is on; nothing otherwise.
int LoadNewsLetter();
/// Writes the shared state, and the opt-out marker when the player opted out.
int SaveNewsLetter();
/// Sets VelmoraFolder and creates it when nothing is there.
int GetNewsLetterFolder();

/// Makes the panel and plugs the schedule into the game screen's frame.
void CreateNewsLetter();
/// Counts at most one second of play per call; 1 on the tick that makes 30 minutes.
int UPDATE_NEWSLETTER();
/// The game screen's per-frame hook: while the game screen is fully shown and the player
/// has neither subscribed nor opted out, runs the clock and, when it is due, the panel
/// over the screen. Returns the panel's result, else 0.
int _updateNewsLetter(TEkran* screen);
