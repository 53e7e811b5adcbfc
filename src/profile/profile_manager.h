#pragma once
// The profile list and the current profile. The manager owns every profile, reads and
// writes the list file myDocsFolder + "/Profiles/profiles.dat" (the folder id of each
// profile and the position of the current one), and is the profile screen on which the
// player creates, renames, deletes and picks profiles. Everything else reaches the
// current player's profile as `profileManager->profile`.

#include <memory>
#include <string>
#include <vector>

#include "frame/screen.h"
#include "gui/himage.h"
#include "platform/gfx.h"

class TProfile;

class TProfileManager : public TEkran {
public:
    /// The list's rows on the profile screen: the list never holds more players, and NEW
    /// is offered only below it.
    static constexpr std::size_t kMostProfiles = 8;

    /// Installs the sound manager's way to the current profile's level-music number.
    TProfileManager();
    ~TProfileManager() override;

    /// Reads the profile screen's texts. Once, while the game loads.
    void setup();
    void Setup() override { setup(); }

    /// Replaces the list with the profiles that the list file names and picks the current
    /// one. A listed profile whose folder has no sound profile file, or whose name gives the
    /// folder id of an earlier one, is reported and left off the list, its folder untouched;
    /// with the picked one missing, the first is picked. Past kMostProfiles, the picked
    /// one and the first others are listed, and the rest are reported and left off.
    void loadProfiles();
    /// Writes every profile's folder, then the list file; nothing while the list is empty.
    /// A profile that cannot be written is listed under the folder of its last save, so
    /// that the next start still finds it, or not at all when it was never saved. False
    /// when something could not be written.
    bool saveProfiles();
    /// Makes sure there is a current profile: with an empty list, a new one with the
    /// default name (see createNew).
    void Check();
    /// A new profile with the name, appended and made current. Nothing is saved.
    TProfile* CreateNewProfile(const std::string& name);

    /// Runs the profile screen over the options overlay until it has faded out.
    void mainLoop();

    // ---- The profile screen (profile_screen.cpp) ----

    /// The screen's layout, panel, tick and fonts; part of `setup`.
    void _setupScreen();
    void update() override;
    void draw() override;
    /// NEW: the name dialog over `screen` (null: this screen); a name that is not blank
    /// makes a new, empty current profile (see createNew). The list is saved either way.
    void goNew(TEkran* screen);
    /// RENAME: the name dialog with the current name; a name that is not blank replaces it.
    /// A folder of that name off the list is moved aside, never overwritten.
    void goRename();
    /// DELETE, once the player has confirmed: the first profile becomes the current one.
    void goDelete();
    /// OK: saves the list and closes the screen.
    void goOk();

    THImagePtr panel;
    plat::FontPtr font;       ///< the names
    plat::FontPtr fontTitle;  ///< the title
    plat::ImagePtr tickImg;   ///< beside the current profile's name

    std::vector<std::unique_ptr<TProfile>> profiles;  ///< in the order of the list file
    TProfile* profile = nullptr;  ///< the current profile, one of `profiles`, or none
    TProfile* over = nullptr;     ///< the row under the pointer in this frame

    std::string txtAlready;     ///< a "name in use" message; the name dialog reads its own
    std::string txtAreYouSure;  ///< the deletion question; "###" stands for the name
    std::string txtPlayer;      ///< the default player name
    std::string txtPlayers;     ///< the screen's title

private:
    /// A new, empty current profile with the name. Whatever the folder of its id holds off
    /// the list, a renamed or deleted player's progress, is never handed on to it: the
    /// folder is first moved aside (see clearFolderFor).
    TProfile* createNew(const std::string& name);
    /// Before a profile is saved under the name: a folder of its id that is not a listed
    /// profile's is renamed to <id>.kept, or <id>.damaged when its profile file cannot be
    /// read, so that nothing is overwritten. `saved`, when not null, is the profile that
    /// is to take the name, whose own folder is left alone. Returns the id when the folder
    /// could not be moved, as the profile's `keepOutOf`; else "".
    std::string clearFolderFor(const TProfile* saved, const std::string& name);
    /// True when a listed profile saves into the folder of the id.
    bool isListed(const std::string& id) const;
    /// Leaves off the list, with a console line each, the profiles past kMostProfiles but
    /// the current one. Their folders stay as they are.
    void keepToTheRows();

    // Steps of the profile screen's loop (profile_screen.cpp).
    void prepare();
    void _drawBack();
    void _drawPanel();
    void _drawProfiles();
    void _updateButtons();
    void _updateprofiles();
};

extern std::unique_ptr<TProfileManager> profileManager;

/// True for a folder id as GetId makes them: decimal numbers joined by "_".
bool isProfileId(const std::string& id);
