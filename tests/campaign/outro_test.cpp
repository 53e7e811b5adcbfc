// The outro: pages turned by clicks under the stage pictures, the line that says a click
// goes on, Esc, the pictures coming round again after ten pages, an empty text, and the
// layout of a page.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "campaign/outro_screen.h"
#include "frame/folders.h"
#include "gui/font_cache.h"
#include "platform/gfx.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "rig/game.h"
#include "rig/input_script.h"
#include "rig/rig.h"

namespace {

constexpr long kGiveUp = 2000;

class OutroTest : public ::testing::Test {
protected:
    void SetUp() override { rig::BootGame(1024, 768); }
    void TearDown() override { bDir = resources; }

    /// A resource folder of its own whose outro text holds these lines (no pictures).
    void useOutroText(const std::string& text) {
        const std::string folder = rig::MakeTempDir() + "/";
        rig::WriteFile(folder + "txt/en/outro.txt", text);
        rig::WriteFile(folder + "txt/en/prompt.txt", "Click to go on\n");
        rig::WriteFile(folder + "txt/en/outroTitle.txt", "Kestrava ends\nDovod ends\n");
        bDir = folder;
    }

    /// Runs the outro with the script, which presses Esc at kGiveUp if it went wrong.
    int run() {
        script.key(kGiveUp, plat::key::Escape).start();
        return outroScreen->mainloop();
    }

    std::string resources = bDir;
    rig::InputScript script;
};

TEST_F(OutroTest, ClicksTurnThePagesUnderTheirPicturesAndTheLastEndsIt) {
    const long first = 50;
    for (int k = 0; k < 10; ++k) {
        const long at = first + 60 * k;
        script.at(at - 1, [k] {
            EXPECT_EQ(outroScreen->CurrText, k);
            EXPECT_EQ(outroScreen->GetCurrImageInd(), k);
        });
        script.click(at, 512, 400);
    }
    script.shoot(first - 2, "/tmp/tessarin-outro-first.png")
        .shoot(first + 60 + 20, "/tmp/tessarin-outro-crossfade.png")
        .shoot(first + 60 * 9 - 2, "/tmp/tessarin-outro-last.png");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(outroScreen->LastTextInd, 9);
    // It ends once the last click's fade to black is over.
    EXPECT_LT(script.frames(), first + 60 * 9 + 60);
    EXPECT_EQ(outroScreen->fade, 1);
}

/// Pixels of the last frame in the prompt's box, over the parchment's right end, that are
/// cream: light, with more red than blue, as neither the wood nor the black page text is.
int creamPromptPixels() {
    return rig::CountFramePixels({740, 535, 160, 27}, [](const std::uint8_t* p) {
        return p[0] > 200 && p[1] > 190 && p[2] > 150 && p[0] > p[2];
    });
}

TEST_F(OutroTest, EveryPageSaysThatAClickGoesOnOnceItHasFadedIn) {
    int first = 0, justTurned = -1, second = 0;
    script.at(60, [&] { first = creamPromptPixels(); })
        .click(61, 512, 400)
        .at(65, [&] { justTurned = creamPromptPixels(); })
        .at(130, [&] { second = creamPromptPixels(); });
    script.key(131, plat::key::Escape);
    run();
    EXPECT_GT(first, 40);
    EXPECT_GT(second, 40);
    EXPECT_LT(justTurned, first / 4);  // it comes with the new page
}

TEST_F(OutroTest, EscOnTheFirstPageClosesIt) {
    script.key(10, plat::key::Escape);
    run();
    EXPECT_EQ(outroScreen->CurrText, 0);
    EXPECT_LT(script.frames(), 60);

    // The next run starts again at the first page and picture, out of black.
    rig::InputScript again;
    again
        .at(1,
            [] {
                EXPECT_EQ(outroScreen->CurrText, 0);
                EXPECT_GT(outroScreen->fade, 0);
            })
        .click(5, 512, 400)
        .key(20, plat::key::Escape)
        .start();
    outroScreen->mainloop();
    EXPECT_EQ(outroScreen->CurrText, 1);
}

TEST_F(OutroTest, PicturesComeRoundAgainAfterTheTenth) {
    useOutroText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n\n12\n");
    for (int k = 1; k <= 11; ++k) script.click(10 * k, 512, 400);
    script.at(10 * 11 + 5, [] {
        EXPECT_EQ(outroScreen->CurrText, 11);
        EXPECT_EQ(outroScreen->GetCurrImageInd(), 1);
        EXPECT_EQ(outroScreen->GetLastImageInd(), 0);
    });
    script.click(10 * 12, 512, 400);
    run();
    EXPECT_EQ(outroScreen->LastTextInd, 11);  // the empty line is a page too
    EXPECT_LT(script.frames(), 10 * 12 + 60);
}

TEST_F(OutroTest, WithoutPagesItEndsAtOnce) {
    useOutroText("");
    const long before = plat::headless::FramesPresented();
    EXPECT_EQ(outroScreen->mainloop(), 0);
    EXPECT_EQ(plat::headless::FramesPresented(), before);
}

// The end of a campaign is on disk while the outro shows: a kill there or on the credits
// keeps it.
TEST_F(OutroTest, AFinishedCampaignIsSavedAsTheOutroStarts) {
    TProfile& anna = *profileManager->CreateNewProfile("ANNA");
    anna.trybFillEnd = true;
    anna.SetActScreen("MAP-SCREEN");
    const std::string saved = myDocsFolder + "/Profiles/" + anna.GetId() + "/profile.dat";
    std::string onDisk;
    script.at(5, [&] { onDisk = rig::ReadFile(saved); }).key(10, plat::key::Escape);
    run();
    EXPECT_NE(onDisk.find("trybFillEnd = 1"), std::string::npos) << onDisk;
}

TEST_F(OutroTest, APageIsCentredOnItsBand) {
    TOutroTextPage::font = myLoadImageFont("font.ttf", 32);
    plat::SetImageFont(TOutroTextPage::font);
    const int lineHeight = plat::TextHeight("A") + 1;

    const TOutroTextPage one = TOutroTextPage::CreateNew("Thank you.");
    EXPECT_EQ(one.h, lineHeight);
    EXPECT_EQ(one.y, static_cast<int>(666 - lineHeight * 0.5f));

    const TOutroTextPage several = TOutroTextPage::CreateNew(
        "Beneath the golden Dome they gather to see the mosaic shine. Thank you for bringing "
        "every piece home.");
    EXPECT_EQ(several.h, 3 * lineHeight);
    EXPECT_EQ(several.y, static_cast<int>(666 - 1.5f * lineHeight));
}

TEST_F(OutroTest, TheHeaderHoldsTheEndingTitleOfThePlayersCampaign) {
    constexpr int kCartoucheInside = 600;  // of the header's 640, clear of its rounded ends
    for (const auto& [tryb, name] : {std::pair{1, "Kestrava"}, std::pair{0, "Dovod"}}) {
        SCOPED_TRACE(name);
        profileManager->Check();  // a player to ask
        profileManager->profile->tryb = tryb;
        outroScreen->Setup();
        EXPECT_NE(outroScreen->title.find(name), std::string::npos) << outroScreen->title;
        plat::SetImageFont(outroScreen->titleFont);
        EXPECT_LE(plat::TextWidth(outroScreen->title), kCartoucheInside);
    }
    // And it shows: white letters over the header's dark cartouche.
    script.key(30, plat::key::Escape);
    int white = 0;
    script.at(29, [&] {
        white = rig::CountFramePixels({200, 20, 624, 42}, [](const std::uint8_t* p) {
            return p[0] > 235 && p[1] > 235 && p[2] > 235;
        });
    });
    run();
    EXPECT_GT(white, 200);
}

TEST_F(OutroTest, EveryPageStandsOnTheParchmentAndTheParchmentClearOfTheBottomEdge) {
    outroScreen->Setup();
    // Where the outro draws it.
    const std::vector<std::uint8_t> rgba = rig::PixelsOfImageAlone(outroScreen->panel, 0, 0);
    ASSERT_EQ(rgba.size(), std::size_t{4 * 1024 * 768});
    // Down the middle of the screen, below the picture: the light parchment, on the wood.
    int top = -1, bottom = -1;
    for (int y = 500; y < 768; ++y) {
        const std::uint8_t* p = &rgba[4 * (y * 1024 + 512)];
        if (p[0] > 200 && p[1] > 185 && p[2] > 140) {
            if (top < 0) top = y;
            bottom = y;
        }
    }
    ASSERT_GE(top, 0) << "no parchment";
    EXPECT_LE(bottom, 768 - 14);
    for (const TOutroTextPage& page : outroScreen->OutroPage) {
        EXPECT_GE(page.y, top + 6) << page.Text;
        EXPECT_LE(page.y + page.h, bottom - 6) << page.Text;
    }
}

TEST_F(OutroTest, NoPageEndsOnAWordAloneOnItsLastLine) {
    outroScreen->Setup();
    ASSERT_FALSE(outroScreen->OutroPage.empty());
    for (const TOutroTextPage& page : outroScreen->OutroPage) {
        // Without its last word a page keeps its height unless that word stood alone.
        const TOutroTextPage shorter =
            TOutroTextPage::CreateNew(page.Text.substr(0, page.Text.rfind(' ')));
        EXPECT_EQ(shorter.h, page.h) << page.Text;
    }
}

}  // namespace
