// Fuzz target: the level reader. The input is one ".lvl" file; it is loaded as a level in
// progress and with every hint charged, and a level with a board is laid out, checked
// against the rules, written back and loaded again.
//
// Seeds: the shipped levels of data/levels, data/levelsA and data/levelSA.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    static const bool catalogues = [] {
        setupTiles();
        setupColors();
        return true;
    }();
    (void)catalogues;

    const std::string path = fuzz::WriteScratch("level.lvl", data, size);
    LoadLevel(path, 1);
    auto level = LoadLevel(path, 0);
    if (level->hasBoard()) {
        if (level->tryb == kTrybFill) {
            level->COUNT_UserPutColorNumber();
            level->isFillSolved();
            level->ResolveDovodTiles(0, 0, 2, 2);
        } else {
            level->COUNT_Numbers();
            level->COUNT_Dif();
            level->COUNT_Position2(0.5f);
        }
        level->getUnloadedHint({});
        level->AddHintPower();
        const std::string again = fuzz::Scratch() + "/again.lvl";
        if (SaveLevel(*level, again)) LoadLevel(again, 0);
    }
    fuzz::EndRun();
    return 0;
}
