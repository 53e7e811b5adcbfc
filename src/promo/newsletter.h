#pragma once
// The newsletter's saved state: whether the player subscribed or opted out, and how long
// this game has been played, shared with the maker's other games.

#include <memory>
#include <string>

class TRCMFile;

/// Non-zero when the resource folder holds "gfx/newsletter": the newsletter is on.
extern int NewsLetterOn;
/// The shared state file, read at start-up and kept for writing back.
extern std::unique_ptr<TRCMFile> NewsLetterFile;
extern int Newsletter_Seconds;
extern int Newsletter_Minutes;
extern int Newsletter_NiePokazujWiecej;  ///< "don't show again": the player opted out
extern int Newsletter_NextSecond;
extern int Newsletter_IleRazy;   ///< "how many times" the panel was shown
extern int Newsletter_Zapisany;  ///< "subscribed"
/// This game's key in the shared state file: myFolderName with "-" and " " as "_".
extern std::string MyAppName;

/// Reads the shared state while the newsletter is on; nothing otherwise.
int LoadNewsLetter();
/// Sets VelmoraFolder and creates it when nothing is there.
int GetNewsLetterFolder();
