#pragma once
// The profile list and the current profile.

#include <memory>

#include "frame/screen.h"

class TProfile;

class TProfileManager : public TEkran {
public:
    /// Reads the profile list and makes the saved pick the current profile.
    int loadProfiles();
    /// Writes every profile and the profile list; nothing while there is no profile.
    int saveProfiles();

    TProfile* profile = nullptr;  ///< the current profile, or none
};

extern std::unique_ptr<TProfileManager> profileManager;
