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

/// Renames a profile folder out of the way of a profile that is to be saved under its id:
/// `what` says what the folder holds, `suffix` ends the new name. The new name is no folder
/// id, so no list ever picks it up; a folder moved aside earlier keeps its name, the next
/// one taking the first free number after it. False when the folder could not be moved.
bool moveAside(const std::string& folder, const std::string& what, const std::string& suffix) {
    const std::string aside = plat::MoveToFreeName(
        folder, [&](int n) { return folder + suffix + (n == 1 ? "" : "-" + std::to_string(n)); });
    if (!aside.empty()) {
        plat::Print("Profile folder " + folder + " " + what + "; kept as " + aside);
        return true;
    }
    plat::Print("Profile folder " + folder + " " + what + " and could not be moved aside");
    return false;
}

std::string idOf(const std::string& name) {
    TProfile named;
    named.name = name;
    return named.GetId();
}

/// The profile file of the folder id, when it is sound; else null, `why` saying why.
std::unique_ptr<TProfile> soundProfileAt(const std::string& id, std::string& why) {
    const std::string path = profileFile(id);
    auto loaded = loadProfile(path);
    why = unsoundBecause(path, *loaded);
    return why.empty() ? std::move(loaded) : nullptr;
}

/// A sound profile read at the start, and where it was found.
struct Found {
    std::unique_ptr<TProfile> profile;
    std::string folderId;  ///< the folder it was read from
    std::string savesTo;   ///< the folder its name gives, where it is saved
    std::string where;     ///< the list entry or the folder, for the console
};

/// Two profiles whose names give one folder id, as with a copied folder, would both be
/// saved into that folder, the one over the other. Of such profiles the one that lives in
/// that folder stays, in the place of the first of them, or else the first; the others are
/// left off, their folders untouched. A pick of one left off goes to the one that stays.
std::vector<std::unique_ptr<TProfile>> leaveOffSharedFolders(std::vector<Found> found,
                                                             TProfile*& picked) {
    std::vector<std::unique_ptr<TProfile>> kept;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!found[i].profile) continue;  // left off, or already kept
        const std::string& id = found[i].savesTo;
        std::size_t stays = i;
        for (std::size_t j = i; j < found.size(); ++j) {
            if (found[j].profile && found[j].savesTo == id && found[j].folderId == id) {
                stays = j;
                break;
            }
        }
        for (std::size_t j = i; j < found.size(); ++j) {
            if (j == stays || !found[j].profile || found[j].savesTo != id) continue;
            plat::Print(found[j].where + ": its profile is named like the one of " +
                        found[stays].where +
                        ", and both would be saved into one folder; left off the list");
            if (picked == found[j].profile.get()) picked = found[stays].profile.get();
            found[j].profile.reset();
        }
        kept.push_back(std::move(found[stays].profile));
    }
    return kept;
}

/// Every profile folder whose profile file can be read, in the order of their names, up to
/// the most that a list holds.
std::vector<std::unique_ptr<TProfile>> profilesInFolders() {
    std::vector<Found> found;
    for (const std::string& id : plat::FolderEntries(profilesFolder())) {
        if (!isProfileId(id) || plat::FileType(profileFile(id)) != plat::FileKind::File) continue;
        const std::string folder = "Profile folder " + profilesFolder() + "/" + id;
        if (found.size() >= static_cast<std::size_t>(kMostListed)) {
            plat::Print(folder + ": left off the list, which holds at most " +
                        std::to_string(kMostListed) + " profiles");
            continue;
        }
        std::string why;
        if (auto loaded = soundProfileAt(id, why)) {
            std::string savesTo = loaded->GetId();
            found.push_back({std::move(loaded), id, std::move(savesTo), folder});
        }
    }
    TProfile* noPick = nullptr;
    return leaveOffSharedFolders(std::move(found), noPick);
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
    std::vector<Found> found;
    TProfile* pick = nullptr;
    for (int n = 1; n <= count; ++n) {
        const std::string id = file->getString("profiles::profile" + std::to_string(n), 0);
        const std::string entry = listPath + ", entry " + std::to_string(n) + " (\"" + id + "\")";
        if (!isProfileId(id)) {
            plat::Print(entry + ": not a profile folder; left off the list");
            continue;
        }
        if (std::any_of(found.begin(), found.end(),
                        [&](const Found& f) { return f.folderId == id; })) {
            // Two entries of one folder would overwrite each other's progress.
            plat::Print(entry + ": listed twice; left off the list");
            continue;
        }
        std::string why;
        auto loaded = soundProfileAt(id, why);
        if (!loaded) {
            plat::Print(entry + ": " + why + "; left off the list");
            continue;
        }
        if (static_cast<float>(n) == picked) pick = loaded.get();
        std::string savesTo = loaded->GetId();
        found.push_back({std::move(loaded), id, std::move(savesTo), entry});
    }
    profiles = leaveOffSharedFolders(std::move(found), pick);
    profile = pick;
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
    keepToTheRows();
    // A blank default profile must never stand in for a real one that is on the list.
    if (!profile && !profiles.empty()) profile = profiles.front().get();
}

void TProfileManager::keepToTheRows() {
    if (profiles.size() <= kMostProfiles) return;
    // A list made again from the folders of deleted and renamed players, or written by an
    // earlier version, can name more players than the screen has rows for.
    const auto current = std::find_if(profiles.begin(), profiles.end(),
                                      [this](const auto& each) { return each.get() == profile; });
    const bool currentPast = current != profiles.end() &&
                             static_cast<std::size_t>(current - profiles.begin()) >= kMostProfiles;
    const std::size_t room = kMostProfiles - (currentPast ? 1 : 0);
    std::vector<std::unique_ptr<TProfile>> kept;
    for (auto& each : profiles) {
        if (each.get() == profile || kept.size() < room) {
            kept.push_back(std::move(each));
            continue;
        }
        plat::Print("Profile " + each->name + " (" + profilesFolder() + "/" + each->GetId() +
                    ") left off the list, which has rows for " + std::to_string(kMostProfiles) +
                    " players; its folder stays as it is");
    }
    profiles = std::move(kept);
}

bool TProfileManager::saveProfiles() {
    if (profiles.empty()) return true;
    auto file = createRCMFile();
    // Their places come before the entries.
    file->setFloat("profiles::i", 0, 0);
    file->setFloat("profiles::pickedProfile", 0, 0);
    bool allSaved = true;
    std::vector<std::string> listed;
    int picked = 0;
    for (const auto& each : profiles) {
        // One profile that cannot be written holds up none of the others: the list names
        // every one where it now lies on disk, one that failed at its last save.
        const bool saved = each->Save();
        allSaved = allSaved && saved;
        const std::string& id = saved ? each->GetId() : each->savedIn;
        if (!saved) {
            plat::Print("Profile " + each->name + " could not be saved; " +
                        (id.empty() ? "it is not on the list, as no folder holds it"
                                    : "the list names its last save, " + profileFile(id)));
        }
        if (id.empty() || std::find(listed.begin(), listed.end(), id) != listed.end()) continue;
        listed.push_back(id);
        file->setString("profiles::profile" + std::to_string(listed.size()), id, 0);
        if (each.get() == profile) picked = static_cast<int>(listed.size());
    }
    file->setFloat("profiles::i", static_cast<float>(listed.size()), 0);
    file->setFloat("profiles::pickedProfile", static_cast<float>(picked), 0);
    MakeFolders(profilesFolder());  // removed while the game ran, with no profile saved
    return file->save(profilesFolder() + "/profiles.dat") && allSaved;
}

void TProfileManager::Check() {
    if (profile) return;
    if (!profiles.empty()) {
        profile = profiles.front().get();
        return;
    }
    // The list is made again from the folders before this, so a folder of the default
    // name that is still off the list holds nobody who can be listed: it is moved aside
    // like any other in the way of a new player.
    createNew(txtPlayer.empty() ? kFallbackPlayer : txtPlayer);
}

TProfile* TProfileManager::createNew(const std::string& name) {
    std::string keepOutOf = clearFolderFor(nullptr, name);
    TProfile* created = CreateNewProfile(name);
    created->keepOutOf = std::move(keepOutOf);
    return created;
}

std::string TProfileManager::clearFolderFor(const TProfile* saved, const std::string& name) {
    const std::string id = idOf(name);
    // Its own folder, or the folder of its own earlier save, holds nobody else; a folder
    // that it keeps out of stays out of bounds.
    if (saved && id == saved->GetId()) return saved->keepOutOf;
    if (id.empty() || isListed(id)) return "";
    if (saved && id == saved->savedIn) return "";
    const std::string folder = profilesFolder() + "/" + id;
    switch (plat::FileType(folder)) {
        case plat::FileKind::None:
            return "";
        case plat::FileKind::Folder:
            if (plat::FolderEntries(folder).empty()) return "";  // nothing there to lose
            break;
        case plat::FileKind::File:
            break;
    }
    std::string why;
    const bool moved = soundProfileAt(id, why)
                           ? moveAside(folder, "holds a profile that is not on the list", ".kept")
                           : moveAside(folder, "is damaged (" + why + ")", ".damaged");
    if (!moved) return id;
    // A renamed player whose rename is not saved yet had their last save there; should
    // their next save fail, the list must not name the folder that another now takes.
    for (const auto& each : profiles) {
        if (each->savedIn == id) each->savedIn.clear();
    }
    return "";
}

bool TProfileManager::isListed(const std::string& id) const {
    return std::any_of(profiles.begin(), profiles.end(),
                       [&](const auto& p) { return p->GetId() == id; });
}

TProfile* TProfileManager::CreateNewProfile(const std::string& name) {
    auto created = std::make_unique<TProfile>();
    created->name = name;
    profile = created.get();
    profiles.push_back(std::move(created));
    return profile;
}
