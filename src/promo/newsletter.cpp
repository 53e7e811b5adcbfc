#include "promo/newsletter.h"

#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "platform/files.h"
#include "platform/text.h"

int NewsLetterOn = 0;
std::unique_ptr<TRCMFile> NewsLetterFile;
int Newsletter_Seconds = 0;
int Newsletter_Minutes = 0;
int Newsletter_NiePokazujWiecej = 0;
int Newsletter_NextSecond = 0;
int Newsletter_IleRazy = 0;
int Newsletter_Zapisany = 0;
std::string MyAppName;

int GetNewsLetterFolder() {
    VelmoraFolder = HomeDir() + "/Library/Preferences/.Velmora";
    if (!plat::Exists(VelmoraFolder)) plat::CreateDir(VelmoraFolder);
    return 0;
}

int LoadNewsLetter() {
    if (NewsLetterOn == 0) return 0;
    GetNewsLetterFolder();
    NewsLetterFile = loadRCMFile(VelmoraFolder + "/Newsletter.dat");
    MyAppName = plat::ReplaceAll(plat::ReplaceAll(myFolderName, "-", "_"), " ", "_");
    const std::string game = "NewsLetter::" + MyAppName;
    Newsletter_Zapisany = NewsLetterFile->getInt("NewsLetter::Subscribed");
    Newsletter_Seconds = NewsLetterFile->getInt(game + "::Seconds");
    Newsletter_Minutes = NewsLetterFile->getInt(game + "::Minutes");
    Newsletter_IleRazy = NewsLetterFile->getInt(game + "::HowManyTimes");
    Newsletter_NiePokazujWiecej = plat::Exists(myDocsFolder + "/DontShowMeNewsLetter.txt") ? 1 : 0;
    return 0;
}
