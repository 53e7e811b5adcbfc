#include "profile/profile_manager.h"

std::unique_ptr<TProfileManager> profileManager;

// Profiles come with the profile screen; until then the list stays empty, so there is
// nothing to read into it and nothing to write.
int TProfileManager::loadProfiles() {
    return 0;
}
int TProfileManager::saveProfiles() {
    return 0;
}
