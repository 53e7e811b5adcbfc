#pragma once
// The launcher: a screen that advertises the maker's other games from a package of icons
// and a banner, shown at start-up and from the title screen's more-games button, and
// refreshed from the launcher's web service once a run. It exists only when the resource
// folder holds "data/launcher.txt".
//
// The package lives in the player's folder, under "/launcher/package": "launcher.dat"
// and the pictures it names. It is seeded from the resources' "gfx/launcher/package" on
// first use; a newer one from the web service replaces it for the next start. The type is
// split by concern: launcher_widgets.cpp, launcher_package.cpp (seeding and reading),
// launcher_update.cpp (version check, download, unpacking), launcher_screen.cpp.

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/net_http.h"

/// Moves `value` toward `target` by `speed` times `factor`, or times the frame's delta
/// when `factor` is negative, landing on the target exactly.
float UpdatePer(float value, float target, float speed, float factor);

/// What the launcher's widgets share: a picture that glows while the pointer is over it
/// and acts once per press of the left button, in the first frame in which the button is
/// down over it. A press that began elsewhere acts when the held button reaches it.
class TLauncherWidget {
public:
    virtual ~TLauncherWidget() = default;
    void Update();
    void Draw() const;

    float x = 0;
    float y = 0;
    float per = 0;   ///< glow opacity, 0 to 0.3
    float dPer = 0;  ///< glow target
    bool over = false;
    bool lock = false;  ///< acted on this press; cleared when the button is up
    plat::ImagePtr gfx;

protected:
    /// The pointer (in virtual units) is over the widget.
    virtual bool hovered(float pointerX, float pointerY) const;
    virtual void act() = 0;
};

/// One advertised game in the paging icon row; hangs from (x, y) by its top centre.
class TLauncherIcon : public TLauncherWidget {
public:
    int nr = 0;  ///< place in the row, from 0
    std::string url;
    std::string appId;

protected:
    bool hovered(float pointerX, float pointerY) const override;
    void act() override;
};

/// The one banner ("baner"), centred on (x, y); opens its page when pressed.
class TLauncherBaner : public TLauncherWidget {
public:
    std::string url;
    std::string appId;

protected:
    void act() override;
};

/// A push button centred on (x, y); a press is collected once with IsClicked.
class TLauncherButton : public TLauncherWidget {
public:
    /// Loads the picture (a required resource) with its handle at its centre.
    static std::unique_ptr<TLauncherButton> Create(int id, const std::string& path, int x, int y);
    /// True once per press.
    bool IsClicked();

    bool clicked = false;
    int id = 0;

protected:
    void act() override { clicked = true; }
};

class TLauncher {
public:
    // ---- The package: launcher_package.cpp ----

    /// Seeds the player's package folder from the resources when it does not exist.
    void CheckPackage();
    /// Builds the fixed screen elements and reads the package. A failed check prints its
    /// message and leaves the launcher `corrupted` for the run.
    void Setup();
    /// Starts a showing: first page, black overlay fading in.
    void Prepare();

    // ---- The web service: launcher_update.cpp ----

    /// Sends the version check, unless the package is being read or no address is set.
    void Request();

    // ---- The screen: launcher_screen.cpp ----

    void Draw();
    void Update();
    /// Pages the row by a page toward its start or its end, while it is at rest.
    void SlideLeft();
    void SlideRight();
    void UpdateIconPosition(TLauncherIcon& icon) const;
    /// True when x lies in the icon row's band.
    bool XInViewPort(float x) const;

    /// The player's package folder.
    std::string packageFolder() const { return preferencesLocation + "/launcher/package"; }

    int version = 0;  ///< of the package read; 0 after a failed read
    std::string appId;
    std::string packageUrl;           ///< the version check's address; "" sends nothing
    std::string preferencesLocation;  ///< the player's game folder
    std::vector<std::unique_ptr<TLauncherIcon>> icons;
    std::unique_ptr<TLauncherBaner> baner;
    bool loading = false;    ///< while Setup reads the package
    bool corrupted = false;  ///< the package could not be read: no screen this run
    std::string failure;     ///< the message of the check that failed
    int iconsInRow = 0;
    int iconsSize = 0;
    int iconsX = 0;  ///< centre of the row
    int iconsY = 0;  ///< top of the icons
    int iconsSpace = 0;
    float tx = 0;  ///< the row's scroll, in units
    float dTx = 0;
    float fade = 0;  ///< the black overlay: 1 black, 0 clear
    float dFade = 0;
    std::unique_ptr<TLauncherButton> bLeft, bRight, bPlay, bBack;
    plat::ImagePtr background;
    plat::ImagePtr moreGames;  ///< the title over the row
    bool inGame = false;       ///< opened from the title screen: Back instead of Play
};

/// Made by InitLauncher when the launcher is available; otherwise null.
extern std::unique_ptr<TLauncher> launcher;

/// The limits of the version check and of the package download; tests shorten them.
extern plat::net::HttpLimits launcherCheckLimits;
extern plat::net::HttpLimits launcherDownloadLimits;

/// InitLauncher with the player's game folder as the package root.
void InitLauncherAtStart(const std::string& appId, const std::string& packageUrl);
/// When the launcher is available: makes `launcher`, seeds and reads its package.
void InitLauncher(const std::string& appId, const std::string& packageUrl,
                  const std::string& preferencesLocation);
/// When the launcher is available: shows it once with its Play button, then sends the
/// version check.
void LauncherAppInitiation();
/// Runs the launcher screen to its end (at once when "noLauncher.txt" is in the resource
/// folder or the package could not be read) and returns "MAIN-MENU". With `inGame` 1
/// (from the title screen) it offers Back instead of Play. A close request of the window
/// ends the process at once, without saving.
std::string ShowLauncher(int inGame);
/// The launcher's version check.
void RequestLauncherPackage();

/// Sends the version check to `url`; when the answer names a version above
/// `installedVersion`, downloads its archive beside `packageFolder` and unpacks it there.
/// Returns at once; the rest happens in later frames.
void RequestForPackage(const std::string& url, int installedVersion,
                       const std::string& packageFolder);
/// Downloads an archive to packageFolder + ".zip" and unpacks it into the folder.
void DownloadPackage(const std::string& archiveUrl, const std::string& packageFolder);
/// The archive address that a version check's answer offers over `installedVersion`; ""
/// when the answer is of another form, offers nothing newer, or names no plain http or
/// https address.
std::string ArchiveOffered(const std::string& body, int installedVersion);
/// Replaces the package folder's content with the archive's. A refused or broken archive
/// leaves the folder as it was; `error` says why.
bool InstallPackage(const std::string& archive, const std::string& packageFolder,
                    std::string& error);
