// The credits: how a line's marker picks its font, the scroll that comes round again, the
// keys and the click that end them, the line that says so, and the screen drawn behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "campaign/credits.h"
#include "campaign/main_menu.h"
#include "datafiles/txt_file.h"
#include "frame/timing.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/options.h"
#include "rig/game.h"
#include "rig/input_script.h"
#include "rig/rig.h"

namespace {

class CreditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig::BootGame(1024, 768);
        credits->Setup();
    }
    rig::InputScript script;
};

TEST_F(CreditsTest, TheMarkerPicksTheFontAndOnlyACarriageReturnGoesWithIt) {
    struct Case {
        const char* line;
        const char* txt;
        int font;  // 1 plain, 2 "#", 3 "$"
    };
    const Case cases[] = {
        {"the Tessarin developers", "the Tessarin developers", 1},
        {"#Fonts\r", "Fonts", 2},
        {"#Fonts", "Fonts", 2},
        {"$TESSARIN\r", "TESSARIN", 3},
        {"#$Both\r", "Both", 3},
        {"$#Dollar first", "#Dollar first", 3},
        {"#", "", 2},
        {" ", " ", 1},  // a line of blanks is a gap
        {"plain \xC3\xA9t\xC3\xA9", "plain \xC3\xA9t\xC3\xA9", 1},
    };
    TTxtFile file;
    for (const Case& c : cases) file.txt.push_back(c.line);
    file.txt.push_back("");  // an empty line gives nothing
    credits->readCredits(file);
    ASSERT_EQ(credits->lista.size(), std::size(cases));
    const plat::FontPtr fonts[] = {nullptr, credits->font1, credits->font2, credits->font3};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].line);
        EXPECT_EQ(credits->lista[i].txt, cases[i].txt);
        EXPECT_EQ(credits->lista[i].font, fonts[cases[i].font]);
    }
}

TEST_F(CreditsTest, AClickOrEnterSpaceOrEscEndsThem) {
    struct Case {
        const char* how;
        std::function<void(rig::InputScript&, long)> give;
    };
    const Case cases[] = {
        {"click", [](rig::InputScript& s, long at) { s.click(at, 512, 384); }},
        {"Enter", [](rig::InputScript& s, long at) { s.key(at, plat::key::Enter); }},
        {"Space", [](rig::InputScript& s, long at) { s.key(at, plat::key::Space); }},
        {"Esc", [](rig::InputScript& s, long at) { s.key(at, plat::key::Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        rig::InputScript s;
        c.give(s, 30);
        s.key(3000, plat::key::Escape).start();
        EXPECT_EQ(credits->mainLoop(nullptr), 0);
        EXPECT_LT(s.frames(), 30 + 20);
        EXPECT_EQ(credits->alpha, 0);
    }
    // On the very first frame: the overlay never reaches full strength.
    float highest = 0;
    for (long f = 1; f < 40; ++f)
        script.at(f, [&] { highest = std::max(highest, credits->alpha); });
    script.start();
    plat::headless::PressKey(plat::key::Escape);
    credits->mainLoop(nullptr);
    EXPECT_LT(highest, 0.2f);
}

TEST_F(CreditsTest, TheyScrollUpAndComeRoundAgainFromBelow) {
    credits->lista.resize(2);  // a short block, so that it leaves the top soon
    credits->lista[0].txt = "$TESSARIN";
    credits->lista[1].txt = "the Tessarin developers";
    const float blockHeight = [] {
        float h = 0;
        for (const TCreditData& entry : credits->lista) {
            plat::SetImageFont(entry.font);
            h += plat::TextHeight("A") + 2;
        }
        return h;
    }();
    std::vector<float> ys;
    script.at(1, [&] { ys.push_back(credits->y); });
    for (long f = 2; f < 1200; ++f) script.at(f, [&] { ys.push_back(credits->y); });
    script.shoot(200, "/tmp/tessarin-credits.png").key(1200, plat::key::Escape).start();
    credits->mainLoop(nullptr);

    ASSERT_GT(ys.size(), 2u);
    EXPECT_NEAR(ys[0], 768, 1.5f);
    EXPECT_NEAR(ys[1] - ys[2], 1.0f, 0.05f);  // a unit a frame
    // The restart: the frame after the block's bottom passed the top edge.
    const auto jump =
        std::adjacent_find(ys.begin(), ys.end(), [](float a, float b) { return b > a; });
    ASSERT_NE(jump, ys.end());
    EXPECT_GE(*jump + blockHeight, 0.0f);
    EXPECT_LT(*jump + blockHeight, 1.0f);
    EXPECT_EQ(*(jump + 1), 800);
}

/// Pixels of the last frame in the box that are cream: light, with more red than blue, which
/// the credits' magenta-to-cyan letters never are.
int creamPixels(int left, int top, int width, int height) {
    return rig::CountFramePixels({left, top, width, height}, [](const std::uint8_t* p) {
        return p[0] > 200 && p[1] > 190 && p[2] > 150 && p[0] > p[2];
    });
}

TEST_F(CreditsTest, ALineInTheLowerRightCornerSaysThatAClickGoesOn) {
    int cream = 0;
    script.at(120, [&] { cream = creamPixels(850, 728, 150, 28); })
        .key(121, plat::key::Escape)
        .start();
    credits->mainLoop(nullptr);
    EXPECT_GT(cream, 40);
}

TEST_F(CreditsTest, TheyLieOverTheCallerOrElseTheTitleScreen) {
    script.shoot(420, "/tmp/tessarin-credits-scroll.png").key(420, plat::key::Escape).start();
    credits->mainLoop(nullptr);
    EXPECT_EQ(credits->ekr, mainMenu.get());

    rig::InputScript over;
    over.key(5, plat::key::Escape).start();
    credits->mainLoop(options.get());
    EXPECT_EQ(credits->ekr, options.get());
}

}  // namespace
