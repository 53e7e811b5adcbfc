#include <gtest/gtest.h>

#include <filesystem>

#include "frame/control.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "rig/game.h"
#include "rig/rig.h"

namespace {

TEST(Program, FindsItsResourcesBesideTheExecutable) {
    struct Case {
        std::string executable, folder;
    };
    const Case cases[] = {
        {"/a/Tessarin.app/Contents/MacOS/Tessarin", "/a/Tessarin.app/Contents/Resources/"},
        {"/a/Tessarin.debug.app/Contents/MacOS/Tessarin", "/a/Tessarin.app/Contents/Resources/"},
        {"/a/X.app/b/Y.app/Contents/MacOS/Y", "/a/X.app/Contents/Resources/"},
        {"/usr/bin/tessarin", "app/Contents/Resources/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourceFolderFor(c.executable), c.folder) << c.executable;
}

TEST(Program, StartsOnTheTitleScreenAndEndsCleanlyOnAClose) {
    rig::CreateGame(1440, 900);
    long frames = 0;
    plat::headless::OnFrame([&](long) {
        if (++frames == 90) {
            EXPECT_TRUE(plat::headless::SaveFramePng(rig::MakeTempDir() + "/title.png"));
            plat::headless::RequestClose();
        }
    });
    EXPECT_EQ(rig::ExitStatusOf([] { StartProgram(); }), 0);
    plat::headless::OnFrame({});
    EXPECT_EQ(control->where, "MAIN-MENU");
    EXPECT_TRUE(plat::Exists(rig::SettingsFile()));
}

TEST(Program, AnUnknownScreenLeadsBackToTheTitleScreen) {
    rig::CreateGame();
    EXPECT_EQ(control->runScreen("main-menu "), "MAIN-MENU");
    EXPECT_EQ(control->runScreen(""), "MAIN-MENU");
    EXPECT_EQ(control->runScreen("INTRO"), "MAIN-GAME");
    EXPECT_EQ(control->runScreen("OUTRO"), "END-OF-GAME");
}

TEST(Program, AMissingTitleFileStopsTheStartNamingIt) {
    rig::EnsurePlatform();
    const std::string resources = rig::MakeTempDir() + "/";
    rig::WriteFile(resources + "gfx/placeholder", "");
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(resources);
    try {
        rig::CreateGame();
        ADD_FAILURE() << "the game started without its title";
    } catch (const plat::ReadError& e) {
        EXPECT_NE(std::string(e.what()).find("gameTitle.txt"), std::string::npos);
    }
    std::filesystem::current_path(here);
}

}  // namespace
