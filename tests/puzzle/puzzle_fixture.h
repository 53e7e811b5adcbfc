#pragma once
// Small boards for the puzzle tests: level files written from a picture of the board, the
// test catalogues (fragments 12 and 7; colours 1, 2, 5 and 7), a game screen that plays the
// level, and the frame factor at 1.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "platform/headless.h"
#include "puzzle/level.h"
#include "puzzle/palette.h"
#include "puzzle/tile_catalogue.h"
#include "rig/rig.h"

namespace puzzletest {

/// A level file in the making.
class LevelFile {
public:
    LevelFile& set(const std::string& key, std::initializer_list<float> values) {
        int i = 0;
        for (float v : values) file_->setFloat("level::data::" + key, v, i++);
        return *this;
    }
    LevelFile& text(const std::string& key, const std::string& value) {
        file_->setString("level::data::" + key, value, 0);
        return *this;
    }
    LevelFile& row(int r, const std::vector<std::string>& cells) {
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            file_->setString("level::tiles::row" + std::to_string(r), cells[c], c);
        }
        return *this;
    }
    /// Writes the file into a fresh folder and gives its path.
    std::string save() const {
        const std::string path = rig::MakeTempDir() + "/level.lvl";
        file_->save(path);
        return path;
    }
    std::unique_ptr<TLevel> load(int flag = 0) const { return LoadLevel(save(), flag); }

private:
    std::unique_ptr<TRCMFile> file_ = createRCMFile();
};

/// The Picross cell string of a picture character: '#' picture cell (fragment 12), '.'
/// empty, 'o' uncovered picture cell, 'x' empty cell uncovered by mistake.
inline std::string picrossCell(char ch) {
    switch (ch) {
        case '#':
            return "12|0|0";
        case 'o':
            return "12|1|0";
        case 'x':
            return "0|1|1";
        default:
            return "0|0|0";
    }
}

/// A Picross level file of the board drawn by `picture`, one string a row.
inline LevelFile picrossFile(const std::vector<std::string>& picture, int size = 0) {
    LevelFile file;
    const int cols = picture.empty() ? 0 : static_cast<int>(picture[0].size());
    file.set("scale", {1}).set("size", {static_cast<float>(size)});
    file.set("dims", {static_cast<float>(picture.size()), static_cast<float>(cols)});
    file.set("tryb", {1});
    for (int r = 0; r < static_cast<int>(picture.size()); ++r) {
        std::vector<std::string> cells;
        for (char ch : picture[r]) cells.push_back(picrossCell(ch));
        file.row(r, cells);
    }
    return file;
}

/// A Fill level file of the given cell strings, one list a row.
inline LevelFile fillFile(const std::vector<std::vector<std::string>>& cells, int size = 1) {
    LevelFile file;
    const int cols = cells.empty() ? 0 : static_cast<int>(cells[0].size());
    file.set("scale", {1}).set("size", {static_cast<float>(size)});
    file.set("dims", {static_cast<float>(cells.size()), static_cast<float>(cols)});
    file.set("tryb", {0});
    for (int r = 0; r < static_cast<int>(cells.size()); ++r) file.row(r, cells[r]);
    return file;
}

/// The test catalogues, loaded once per program; every test gets a fresh game screen
/// playing nothing, a fresh profile and the frame factor at 1.
class PuzzleTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        static bool loaded = false;
        if (loaded) return;
        loaded = true;
        loadCatalogues();
    }
    static void loadCatalogues() {
        rig::EnsurePlatform();
        bDir = rig::TestData("puzzle/");
        setupTiles();
        setupColors();
    }

protected:
    void SetUp() override {
        delta = 1;
        mainGame = std::make_unique<TMainGame>();
        profileManager = std::make_unique<TProfileManager>();
        profile_ = TProfile{};
        profile_.actStageId_Picross = 3;  // a campaign stage, not the tutorial
        profile_.actStageId_Fill = 3;
        profileManager->profile = &profile_;
    }
    void TearDown() override {
        mainGame.reset();
        profileManager.reset();
    }

    /// Makes the level the one the game screen plays.
    TLevel& play(std::unique_ptr<TLevel>& level) {
        mainGame->level = level.get();
        return *level;
    }

    /// Moves the virtual clock on.
    static void wait(int ms) { plat::headless::Advance(ms); }

    TProfile profile_;
};

}  // namespace puzzletest
