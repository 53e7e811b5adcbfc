#pragma once
// The tile catalogue: the picture fragments from which every Picross picture is made,
// read once at start-up from "data/atiles.dat". A Picross cell names its fragment by id.
// The same start-up step loads the cell covers and X images shared by every board.

#include <array>
#include <memory>
#include <vector>

#include "gui/himage.h"
#include "puzzle/size_class.h"

/// One picture fragment: its catalogue id and its image per size class (half scale,
/// centred).
class TTileData {
public:
    int id = 0;
    std::array<THImagePtr, kSizeClasses> img;
};

/// The catalogue in file order; cells point into it, so it is filled once and kept.
extern std::vector<std::unique_ptr<TTileData>> tilesData;

/// Loads the Fill covers, the Picross covers and X images, then the catalogue. Once, before
/// any level is loaded.
void setupTiles();
/// The Picross half of setupTiles: X images and covers, then "data/atiles.dat".
void LoadTilesData();
/// The first fragment with that id, or null.
const TTileData* getTileDataById(int id);
