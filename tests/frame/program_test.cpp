#include <gtest/gtest.h>

#include <filesystem>

#include "frame/control.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "profile/profile_manager.h"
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

TEST(Program, AnUnknownScreenSaysSoAndLeadsBackToTheTitleScreen) {
    rig::CreateGame();
    ASSERT_EQ(profileManager->profile, nullptr);
    struct Case {
        std::string id, says;
    };
    // Ids are compared exactly; a damaged profile can bring any string.
    const Case cases[] = {
        {"main-menu ", "Unknown screen \"main-menu \": back to the title screen"},
        {"", "Unknown screen \"\": back to the title screen"},
        {"STAGE-SCREEN",
         "Screen \"STAGE-SCREEN\" needs a current profile: back to the title screen"},
    };
    for (const Case& c : cases) {
        plat::headless::ClearLogs();
        EXPECT_EQ(control->runScreen(c.id), "MAIN-MENU") << c.id;
        EXPECT_EQ(plat::headless::ConsoleLines(), std::vector<std::string>{c.says}) << c.id;
    }
    // The rows that only lead on say nothing.
    plat::headless::ClearLogs();
    EXPECT_EQ(control->runScreen("INTRO"), "MAIN-GAME");
    EXPECT_EQ(control->runScreen("OUTRO"), "END-OF-GAME");
    EXPECT_TRUE(plat::headless::ConsoleLines().empty());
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
