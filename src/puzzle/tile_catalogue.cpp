#include "puzzle/tile_catalogue.h"

#include <string>

#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "puzzle/fill_cell.h"
#include "puzzle/picross_cell.h"

std::vector<std::unique_ptr<TTileData>> tilesData;

namespace {

/// A half-scale image of the resource folder with a centred handle; an image that fails to
/// load stays empty and is never drawn.
THImagePtr loadCentred(const std::string& path) {
    THImagePtr image = LoadHImage(bDir + path, 0.5f, 0.5f);
    MidHandleHImage(image);
    return image;
}

std::string perSize(const std::string& prefix, int size) {
    return prefix + std::to_string(size) + ".png";
}

}  // namespace

void setupTiles() {
    for (int s = 0; s < kSizeClasses; ++s)
        TTile::empty[s] = loadCentred(perSize("gfx/tiles/empty", s));
    LoadTilesData();
}

void LoadTilesData() {
    const auto file = loadRCMFile(bDir + "data/atiles.dat");
    // The five X images first, then the five covers.
    for (int s = 0; s < kSizeClasses; ++s) {
        TATile::xImg[s] = loadCentred(perSize("gfx/tiles/x", s));
    }
    for (int s = 0; s < kSizeClasses; ++s) {
        TATile::empty[s] = loadCentred(perSize("gfx/tiles/empty", s));
    }

    tilesData.clear();
    const int count = file->getInt("tiles::i");
    for (int k = 1; k <= count; ++k) {
        const std::string key = "tiles::tile" + std::to_string(k) + "::";
        auto entry = std::make_unique<TTileData>();
        entry->id = file->getInt(key + "id");
        for (int s = 0; s < kSizeClasses; ++s) {
            entry->img[s] = loadCentred(file->getString(key + "gfx" + std::to_string(s), 0));
        }
        tilesData.push_back(std::move(entry));
    }
}

const TTileData* getTileDataById(int id) {
    for (const auto& entry : tilesData) {
        if (entry->id == id) return entry.get();
    }
    return nullptr;
}
