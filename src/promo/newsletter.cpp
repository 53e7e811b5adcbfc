/*
 * Counts play time on the game screen and opens the newsletter panel when it is due, keeping the
 * counts on disk between runs. LoadNewsLetter fills the globals and CreateNewsLetter hooks
 * _updateNewsLetter into the game screen's step. That function runs the clock and then the panel,
 * whose buttons change the same globals and call SaveNewsLetter. Loading has to come before
 * saving, because it also sets the folder that saving writes to.
 */
#include "promo/newsletter.h"

#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "frame/program.h"
#include "game/main_game.h"
#include "game/neighbours.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/text.h"
#include "promo/newsletter_panel.h"

int NewsLetterOn = 0;
std::unique_ptr<TRCMFile> NewsLetterFile;
int Newsletter_Seconds = 0;
int Newsletter_Minutes = 0;
int Newsletter_NiePokazujWiecej = 0;
int Newsletter_NextSecond = 0;
int Newsletter_IleRazy = 0;
int Newsletter_Zapisany = 0;
std::string MyAppName;

namespace {

constexpr int kSecondMs = 1000;
constexpr int kOpenNowKey = plat::key::Tilde;  // with the developer switch
constexpr const char* kMarkerText = "Dont show newsletter in this game";

std::string stateFile() {
    return VelmoraFolder + "/Newsletter.dat";
}

std::string markerFile() {
    return myDocsFolder + "/DontShowMeNewsLetter.txt";
}

/// This game's group in the state file.
std::string gameKey() {
    // A folder named "My-Game 2" gives the group "NewsLetter::My_Game_2"; MyAppName is refreshed
    // on the way.
    MyAppName = plat::ReplaceAll(plat::ReplaceAll(myFolderName, "-", "_"), " ", "_");
    return "NewsLetter::" + MyAppName;
}

}  // namespace

int GetNewsLetterFolder() {
    VelmoraFolder = HomeDir() + "/Library/Preferences/.Velmora";
    if (!plat::Exists(VelmoraFolder)) plat::CreateDir(VelmoraFolder);
    return 0;
}

int LoadNewsLetter() {
    if (NewsLetterOn == 0) return 0;
    GetNewsLetterFolder();
    NewsLetterFile = loadRCMFile(stateFile());
    const std::string game = gameKey();
    Newsletter_Zapisany = NewsLetterFile->getInt("NewsLetter::Subscribed");
    Newsletter_Seconds = NewsLetterFile->getInt(game + "::Seconds");
    Newsletter_Minutes = NewsLetterFile->getInt(game + "::Minutes");
    // The kind of entry: 0 none, 1 a file, 2 a folder; any of them keeps the panel away.
    Newsletter_NiePokazujWiecej = static_cast<int>(plat::FileType(markerFile()));
    Newsletter_IleRazy = NewsLetterFile->getInt(game + "::HowManyTimes");
    return 0;
}

int SaveNewsLetter() {
    if (NewsLetterOn == 0) return 0;
    // Writing into the object read at start-up carries the other games' groups through to the
    // saved file; an empty one is made only if nothing was loaded.
    if (!NewsLetterFile) NewsLetterFile = createRCMFile();
    const std::string game = gameKey();
    NewsLetterFile->setFloat("NewsLetter::Subscribed", static_cast<float>(Newsletter_Zapisany), 0);
    NewsLetterFile->setFloat(game + "::Seconds", static_cast<float>(Newsletter_Seconds), 0);
    NewsLetterFile->setFloat(game + "::Minutes", static_cast<float>(Newsletter_Minutes), 0);
    NewsLetterFile->setFloat(game + "::HowManyTimes", static_cast<float>(Newsletter_IleRazy), 0);
    NewsLetterFile->save(stateFile());
    if (Newsletter_NiePokazujWiecej != 0) {
        std::string error;
        plat::WriteFileAtomic(markerFile(), kMarkerText, error);
    }
    return 0;
}

void CreateNewsLetter() {
    NewsLetter = std::make_unique<TNewsLetter>();
    // The hook calls through NewsLetter, so the panel is made first.
    game::newsletterStepHook = [](TEkran& screen) { _updateNewsLetter(&screen); };
}

int UPDATE_NEWSLETTER() {
    if (cheatsOn != 0 && plat::KeyHit(kOpenNowKey) > 0) return 1;
    const int now = plat::Millisecs();
    if (now <= Newsletter_NextSecond) return 0;
    // One second per call at most, however long since the last: a break is not counted.
    Newsletter_NextSecond = now + kSecondMs;
    // From 29:59 the next counted second gives 30:00 and the result 1; a call that counts nothing
    // has already returned 0.
    if (++Newsletter_Seconds == 60) {
        Newsletter_Seconds = 0;
        ++Newsletter_Minutes;
    }
    // Equality, not "at least": a count past the half hour never opens the panel, while
    // every counted second of the thirtieth minute does.
    return Newsletter_Minutes == kNewsletterMinutes ? 1 : 0;
}

int _updateNewsLetter(TEkran* screen) {
    // These tests come before the clock, so time on other screens, during a fade or after signing
    // up is not counted.
    if (NewsLetterOn == 0) return 0;
    if (screen != mainGame.get()) return 0;
    if (Newsletter_Zapisany != 0 || Newsletter_NiePokazujWiecej != 0) return 0;
    // The null test still matters here: a null screen equals mainGame while no game exists.
    if (!screen || screen->fade != 0) return 0;
    if (UPDATE_NEWSLETTER() == 0) return 0;
    return NewsLetter->mainloop(screen);
}
