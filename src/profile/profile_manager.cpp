#include "profile/profile_manager.h"

#include <algorithm>

#include "datafiles/rcm.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "sound/global_snd.h"

std::unique_ptr<TProfileManager> profileManager;

namespace {

// Lines of "txt/#LANG#/profileManager.txt".
constexpr int kLineAlready = 9;
constexpr int kLineAreYouSure = 10;
constexpr int kLinePlayer = 11;
constexpr int kLinePlayers = 12;

/// More entries than any list holds; a larger count is damage.
constexpr int kMostListed = 1000;

/// Stands in for a default name that the texts do not give: a nameless profile would
/// have no folder of its own.
const std::string kFallbackPlayer = "Player";

std::string profilesFolder() {
    return myDocsFolder + "/Profiles";
}

std::string profileFile(const std::string& id) {
    return profilesFolder() + "/" + id + "/profile.dat";
}

/// Why the profile file of the folder cannot be listed, or "" when it can.
std::string unsoundBecause(const std::string& path, const TProfile& profile) {
    if (plat::FileType(path) != plat::FileKind::File) return "its profile file is missing";
    if (profile.name.empty()) return "its profile file is unreadable or has no name";
    return "";
}

/// Renames a damaged profile folder out of the way of a new profile of the same name. The
/// new name is no folder id, so no list ever picks it up.
void moveAside(const std::string& folder) {
    std::string aside = folder + ".damaged";
    for (int n = 2; plat::Exists(aside); ++n) aside = folder + ".damaged-" + std::to_string(n);
    if (plat::MovePath(folder, aside)) {
        plat::Print("Profile folder " + folder + " is damaged; kept as " + aside);
    } else {
        plat::Print("Profile folder " + folder + " is damaged and could not be moved aside");
    }
}

/// Every profile folder whose profile file can be read, in the order of their names.
std::vector<std::unique_ptr<TProfile>> profilesInFolders() {
    std::vector<std::unique_ptr<TProfile>> found;
    for (const std::string& id : plat::FolderEntries(profilesFolder())) {
        const std::string path = profileFile(id);
        if (!isProfileId(id) || plat::FileType(path) != plat::FileKind::File) continue;
        auto loaded = loadProfile(path);
        if (unsoundBecause(path, *loaded).empty()) found.push_back(std::move(loaded));
        if (found.size() >= static_cast<std::size_t>(kMostListed)) break;
    }
    return found;
}

}  // namespace

bool isProfileId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(),
                                      [](char c) { return (c >= '0' && c <= '9') || c == '_'; });
}

TProfileManager::TProfileManager() {
    ProfileCurrMusic = [] {
        return profileManager && profileManager->profile ? &profileManager->profile->CurrMusic
                                                         : nullptr;
    };
}

TProfileManager::~TProfileManager() = default;

void TProfileManager::setup() {
    const TTxtFile texts = loadTxtFile(bDir + "txt/#LANG#/profileManager.txt");
    txtAlready = readTxtData(texts, kLineAlready);
    txtAreYouSure = readTxtData(texts, kLineAreYouSure);
    txtPlayer = plat::Trim(readTxtData(texts, kLinePlayer));
    txtPlayers = readTxtData(texts, kLinePlayers);
    _setupScreen();
}

void TProfileManager::loadProfiles() {
    const std::string listPath = profilesFolder() + "/profiles.dat";
    const auto file = loadRCMFile(listPath);
    profile = nullptr;
    over = nullptr;
    profiles.clear();

    // A damaged count must not hold up the start.
    const int count = std::clamp(file->getInt("profiles::i"), 0, kMostListed);
    const float picked = file->getFloat("profiles::pickedProfile", 0);
    for (int n = 1; n <= count; ++n) {
        const std::string id = file->getString("profiles::profile" + std::to_string(n), 0);
        const std::string entry = listPath + ", entry " + std::to_string(n) + " (\"" + id + "\")";
        if (!isProfileId(id)) {
            plat::Print(entry + ": not a profile folder; left off the list");
            continue;
        }
        const bool listed = std::any_of(profiles.begin(), profiles.end(),
                                        [&](const auto& p) { return p->GetId() == id; });
        if (listed) {
            // Two entries of one folder would overwrite each other's progress.
            plat::Print(entry + ": listed twice; left off the list");
            continue;
        }
        const std::string path = profileFile(id);
        auto loaded = loadProfile(path);
        if (const std::string why = unsoundBecause(path, *loaded); !why.empty()) {
            plat::Print(entry + ": " + why + "; left off the list");
            continue;
        }
        if (static_cast<float>(n) == picked) profile = loaded.get();
        profiles.push_back(std::move(loaded));
    }
    // A list that is missing, emptied or damaged names nobody, while every player's folder
    // may still be whole: the list is made again from the folders. A deleted profile's
    // folder stays on disk and so comes back as well, the lesser harm. A list that names
    // somebody is the one the game wrote, and is kept as it is.
    if (profiles.empty()) {
        profiles = profilesInFolders();
        if (!profiles.empty()) {
            plat::Print(listPath + " names no profile; the list is made again from " +
                        std::to_string(profiles.size()) + " profile folder" +
                        (profiles.size() == 1 ? "" : "s"));
        }
    }
    // A blank default profile must never stand in for a real one that is on the list.
    if (!profile && !profiles.empty()) profile = profiles.front().get();
}

bool TProfileManager::saveProfiles() {
    if (profiles.empty()) return true;
    auto file = createRCMFile();
    file->setFloat("profiles::i", static_cast<float>(profiles.size()), 0);
    file->setFloat("profiles::pickedProfile", 0, 0);  // its place comes before the entries
    bool allSaved = true;
    int picked = 0;
    for (std::size_t n = 0; n < profiles.size(); ++n) {
        TProfile& each = *profiles[n];
        allSaved = each.Save() && allSaved;
        file->setString("profiles::profile" + std::to_string(n + 1), each.GetId(), 0);
        if (&each == profile) picked = static_cast<int>(n + 1);
    }
    file->setFloat("profiles::pickedProfile", static_cast<float>(picked), 0);
    if (!allSaved) {
        plat::Print("Not every profile could be saved; the profile list stays as it was");
        return false;
    }
    return file->save(profilesFolder() + "/profiles.dat");
}

void TProfileManager::Check() {
    if (profile) return;
    if (!profiles.empty()) {
        profile = profiles.front().get();
        return;
    }
    TProfile named;
    named.name = txtPlayer.empty() ? kFallbackPlayer : txtPlayer;
    const std::string id = named.GetId();
    const std::string path = profileFile(id);
    // After a damaged list the default name's folder may still hold a player's progress.
    if (plat::Exists(path)) {
        auto found = loadProfile(path);
        if (unsoundBecause(path, *found).empty()) {
            plat::Print("Profile " + path + " is not on the list; taken up again");
            profile = found.get();
            profiles.push_back(std::move(found));
            return;
        }
        moveAside(profilesFolder() + "/" + id);
    }
    CreateNewProfile(named.name);
}

TProfile* TProfileManager::CreateNewProfile(const std::string& name) {
    auto created = std::make_unique<TProfile>();
    created->name = name;
    profile = created.get();
    profiles.push_back(std::move(created));
    return profile;
}
