// The level's life, its score and hint buttons, its background and the input lock of its
// Picross cells. The file is in level_file.cpp, the layout in board_layout.cpp, the Fill
// rules in fill_rules.cpp.

#include "puzzle/level.h"

#include <algorithm>

#include "datafiles/split.h"
#include "frame/folders.h"
#include "platform/system.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"

namespace {

// Raised before it is read, so the first level gets serial 1 and 0 belongs to no level.
int lastSerial = 0;

// The hint buttons stand in rows of three on the side panel.
constexpr int kHintsPerRow = 3;
constexpr float kHintX = 884, kHintStepX = 56;
constexpr float kHintY = 540, kHintStepY = 50;
constexpr float kPickupCharge = 0.25f;

}  // namespace

TLevel::TLevel() : serial(++lastSerial) {}

// Boards share ownership of their cells, so a flight can keep one alive after its level is gone.
// Clearing the raw back link matters because the Fill drawing tests `_level` and falls back to
// scale 1 when it is null.
TLevel::~TLevel() {
    for (auto& row : tile) {
        for (auto& cell : row) cell->_level = nullptr;
    }
    for (auto& row : atiles) {
        for (auto& cell : row) cell->_level = nullptr;
    }
}

TTile* TLevel::fillCell(int r, int c) const {
    // The row must be proved in range before `tile[r]` is touched for its length. Callers lean on
    // the null result: the 3 x 3 block walk of the Fill rules probes positions such as (-1, -1)
    // around a corner cell.
    if (r < 0 || c < 0 || r >= static_cast<int>(tile.size())) return nullptr;
    if (c >= static_cast<int>(tile[r].size())) return nullptr;
    return tile[r][c].get();
}

TATile* TLevel::picrossCell(int r, int c) const {
    if (r < 0 || c < 0 || r >= static_cast<int>(atiles.size())) return nullptr;
    if (c >= static_cast<int>(atiles[r].size())) return nullptr;
    return atiles[r][c].get();
}

// ---- Hint buttons -------------------------------------------------------------------

std::vector<std::shared_ptr<THint>> TLevel::initHints(const std::array<int, 9>& flags) const {
    std::vector<std::shared_ptr<THint>> buttons;
    // The smaller bound keeps `flags[i]` inside its nine entries however large `maxHintsCount` is.
    // Button 4, for example, gets column 1 and row 1 and stands at (940, 590).
    for (int i = 0; i < std::min(maxHintsCount, static_cast<int>(flags.size())); ++i) {
        auto button = std::make_shared<THint>();
        const int column = i % kHintsPerRow, row = i / kHintsPerRow;
        button->x = kHintX + kHintStepX * column;
        button->y = kHintY + kHintStepY * row;
        button->t = flags[i] == 0 ? 1 : 0;  // a used button starts with an empty charge
        buttons.push_back(std::move(button));
    }
    return buttons;
}

THint* TLevel::getMinUnlodedHint() const {
    THint* best = nullptr;
    for (const auto& button : hints) {
        if (button->loaded()) continue;
        if (!best || button->dMyLoad > best->dMyLoad) best = button.get();
    }
    return best;
}

// Does nothing when every button is loaded.
void TLevel::AddHintPower() {
    // The landing pickup charges the button chosen now, not necessarily the one it flew to.
    if (THint* button = getMinUnlodedHint()) button->loadMeUp();
}

THint* TLevel::getUnloadedHint(const std::vector<const THint*>& inFlight) const {
    THint* best = nullptr;
    for (const auto& button : hints) {
        if (button->loaded()) continue;
        // Pickups in the air count as charge already received. A button at 0.5 with two coming
        // reaches 1 and is passed over; with one coming it stands at 0.75 and can still be chosen.
        const auto coming = std::count(inFlight.begin(), inFlight.end(), button.get());
        if (button->dMyLoad + kPickupCharge * coming >= 1) continue;  // enough on its way
        if (!best || button->dMyLoad > best->dMyLoad) best = button.get();
    }
    return best && best->dMyLoad < 1 ? best : nullptr;
}

// ---- Background ---------------------------------------------------------------------

int TLevel::GetBackGroundNr() const {
    // Without a slash, `find_last_of` gives npos, and adding 1 wraps it to 0, so the whole name is
    // kept. A name without a dot likewise survives the next cut whole.
    std::string name = backgroundUrl.substr(backgroundUrl.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.'));
    const auto parts = rozbijTekst(name, "_");
    if (parts.size() < 2) return 0;
    if (parts[1] == "A") {
        plat::Print("MUSIC background = A");
        return 10;
    }
    const int number = plat::ToInt(plat::Trim(parts[1]));
    plat::Print("MUSIC background = " + std::to_string(number));
    return number;
}

void TLevel::loadMyBackground() {
    // Without a profile the current picture stays as it is. The stage follows the profile's mode,
    // not this level's own `tryb`.
    const TProfile* profile = profileManager ? profileManager->profile : nullptr;
    if (!profile) return;
    const int stage =
        profile->tryb == kTrybPicross ? profile->actStageId_Picross : profile->actStageId_Fill;
    // The tutorial stage shares the first stage's picture.
    const int picture = stage == 0 ? 1 : stage;
    backgroundImg =
        LoadImg2(bDir + "gfx/backgrounds/background-" + std::to_string(picture) + ".jpg",
                 plat::kDefaultImage);
}

// ---- Input lock and lines -----------------------------------------------------------

void TLevel::turnOffAll() {
    // A Fill level has no Picross cells, so the loop then does nothing.
    for (auto& row : atiles) {
        for (auto& cell : row) cell->turnOff = true;
    }
}

void TLevel::turnOnAll() {
    for (auto& row : atiles) {
        for (auto& cell : row) cell->turnOff = false;
    }
}

// A row off the board counts as not clear.
bool TLevel::rowClear(int row) const {
    if (row < 0 || row >= static_cast<int>(atiles.size())) return false;
    return std::all_of(atiles[row].begin(), atiles[row].end(),
                       [](const auto& cell) { return cell->isDone(); });
}

bool TLevel::colClear(int column) const {
    if (column < 0 || column >= cols) return false;
    // A row too short to hold the column makes the answer false instead of being read past its
    // end.
    return std::all_of(atiles.begin(), atiles.end(), [&](const auto& row) {
        return column < static_cast<int>(row.size()) && row[column]->isDone();
    });
}

// Emptying both lists first lets a repeated call replace the clues rather than append to them.
// `rows`, `cols` and `size` must already be set, since they decide how many clue lists are built
// and are passed into each.
void TLevel::COUNT_Numbers() {
    numberRows.clear();
    numberCols.clear();
    for (int r = 0; r < rows; ++r) numberRows.push_back(CreateNumberRow(*this, r, size));
    for (int c = 0; c < cols; ++c) numberCols.push_back(CreateNumberCol(*this, c, size));
}
