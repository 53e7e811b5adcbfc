/*
 * Works out where resources are read from and where saves are written, and keeps a second copy of
 * the game off the same saves. GetDataFolders fills the folder globals, and the lock functions
 * build their path from them, so it has to run first.
 */
#include "frame/folders.h"

#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "promo/newsletter.h"

std::string bDir;
std::string myFolderName = "Tessarin";
std::string VelmoraFolder;
std::string myDocsFolder;

void MakeFolders(const std::string& path) {
    if (path.empty() || plat::Exists(path)) return;
    const std::string parent = plat::ExtractDir(path);
    // Missing parents are made from the top down; the comparison with `path` ends the recursion at
    // a root that is its own parent.
    if (!parent.empty() && parent != path) MakeFolders(parent);
    plat::CreateDir(path);
}

std::string ResourceFolderFor(const std::string& executablePath) {
    auto bundleFolder = [&](const std::string& marker) -> std::string {
        const auto at = executablePath.find(marker);
        if (at == std::string::npos) return {};
        // Keeps everything up to and including the marker's dot:
        // "/Games/Tessarin.app/Contents/MacOS/x" gives "/Games/Tessarin." and then
        // "/Games/Tessarin.app/Contents/Resources/".
        return executablePath.substr(0, at + 1) + "app/Contents/Resources/";
    };
    // Tried first because ".app/" also matches inside ".debug.app/". With this marker
    // "/Games/T.debug.app/" leads to the resources of "/Games/T.app/" beside it.
    std::string folder = bundleFolder(".debug.app/");
    if (folder.empty()) folder = bundleFolder(".app/");
    if (folder.empty()) folder = "app/Contents/Resources/";
    return folder;
}

std::string GetBundleResourceURL(const std::string& fileName, const std::string& subFolder) {
    std::string folder = ResourceFolderFor(plat::AppFile());
    if (!subFolder.empty()) folder += subFolder + "/";
    if (!plat::Exists(folder + "gfx")) folder.clear();
    return folder + fileName;
}

std::string HomeDir() {
    return plat::HomeDir();
}

int GetDataFolders() {
    VelmoraFolder = HomeDir() + "/Library/Preferences/.Velmora";
    MakeFolders(VelmoraFolder);
    myDocsFolder = HomeDir() + "/Library/Preferences/.Velmora/" + myFolderName;
    MakeFolders(myDocsFolder);
    MakeFolders(myDocsFolder + "/Data");
    MakeFolders(myDocsFolder + "/Profiles");
    myDocsFolder = plat::ReplaceAll(myDocsFolder, "\\", "/");
    LoadNewsLetter();
    return 0;
}

int systemSetup() {
    return GetDataFolders();
}

std::string RunningLockFile() {
    return myDocsFolder + "/Data/running.lock";
}

namespace {
// Set only when start-up really got the lock; KeepRunningLock does nothing otherwise.
bool runningLockTaken = false;
}

bool TakeRunningLock() {
    std::string error;
    switch (plat::HoldLock(RunningLockFile(), error)) {
        case plat::LockState::Held:
            runningLockTaken = true;
            return true;
        case plat::LockState::HeldElsewhere:
            return false;
        case plat::LockState::Unavailable:
            plat::Print("Could not lock " + RunningLockFile() + " (" + error +
                        "); a second copy of the game would not be stopped");
            // The game may play on, but runningLockTaken stays false, so no later attempt is made
            // to lock again.
            return true;
    }
    return true;
}

void KeepRunningLock() {
    if (!runningLockTaken) return;
    std::string error;
    // A failure here is only reported; the running game carries on.
    if (plat::HoldLock(RunningLockFile(), error) != plat::LockState::Held) {
        plat::Print("Could not lock " + RunningLockFile() + " again after its folder was removed" +
                    (error.empty() ? std::string("; another copy of the game holds it")
                                   : " (" + error + ")"));
    }
}
