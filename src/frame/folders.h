#pragma once
// Where the game reads its content and writes its saves.

#include <string>

/// The resource folder with a trailing "/", or "" for the current directory; the prefix
/// of every resource path ("gfx/cursor.png" is read from bDir + "gfx/cursor.png").
extern std::string bDir;
/// The game's folder name inside the maker's folder: "Tessarin".
extern std::string myFolderName;
/// Home + "/Library/Preferences/.Velmora": the maker's folder, shared by its games.
extern std::string VelmoraFolder;
/// VelmoraFolder + "/" + myFolderName: this game's saves ("/Data", "/Profiles").
extern std::string myDocsFolder;

/// The resource folder (see bDir) followed by the sub-folder and file name.
std::string GetBundleResourceURL(const std::string& fileName, const std::string& subFolder);
/// The same rule applied to a given executable path, for tests.
std::string ResourceFolderFor(const std::string& executablePath);
/// The user's home folder without a trailing "/", or "".
std::string HomeDir();
/// Creates the folder and any missing parents; a file of the same name counts as present.
/// The saves call it too, so that a save folder removed while the game runs is made again.
void MakeFolders(const std::string& path);
/// Sets VelmoraFolder and myDocsFolder, creates the missing folders (with any missing
/// parents), then loads the newsletter state.
int GetDataFolders();
int systemSetup();
/// myDocsFolder + "/Data/running.lock": locked by the copy of the game that plays on this
/// home (see StartProgram).
std::string RunningLockFile();
/// Takes the lock of RunningLockFile at start-up; false when another copy holds it. A lock
/// that cannot be taken at all (a folder that takes no file) holds up nothing.
bool TakeRunningLock();
/// Locks RunningLockFile again when the saves made its folder anew, so that a second copy
/// started after the folder was removed is still turned away. Nothing when start-up took
/// no lock.
void KeepRunningLock();
