// Fuzz target: the key/value file reader behind settings, profiles, levels and the lists
// under data/. The input is one file as it lies on disk, byte-order mark and all. It is
// read, asked for values the way the game asks, written back and read again, and then
// read as a player's profile, the reader that must forgive the most.
//
// Seeds: the files of data/ and a saved profile (see docs/fuzzing.md).

#include <cstddef>
#include <cstdint>
#include <string>

#include "campaign/level_manager.h"
#include "datafiles/rcm.h"
#include "fuzz_common.h"
#include "profile/profile.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"

namespace {

/// Every value of the tree through its key path, as the game's getters find it.
void askEverything(const TRCMFile& file, const TRCMGroup& group, const std::string& path,
                   int depth) {
    if (depth > 8) return;  // deeper paths add nothing the shallow ones do not
    for (const auto& entry : group._listaWpisow) {
        const std::string key = path + entry->_id;
        file.getString(key, 0);
        file.getFloat(key, 1);
        file.getInt(key);
    }
    for (const auto& sub : group._listaGrup)
        askEverything(file, *sub, path + sub->_id + "::", depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    static const bool campaign = [] {
        // The profile reader checks the saved position against the real campaigns.
        setupTiles();
        setupColors();
        levelManager = std::make_unique<TLevelManager>();
        levelManager->setup();
        return true;
    }();
    (void)campaign;

    const std::string path = fuzz::WriteScratch("Profiles/fuzz/profile.dat", data, size);
    const auto file = loadRCMFile(path);
    askEverything(*file, *file->_grupa, "", 0);
    file->getString("::", -1);
    file->getFloat("", 0);

    const std::string again = fuzz::Scratch() + "/again.dat";
    if (file->save(again)) loadRCMFile(again);

    loadProfile(path);
    fuzz::EndRun();
    return 0;
}
