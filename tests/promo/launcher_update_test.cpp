// The launcher's version check and package download, against a web service of the test's
// own on 127.0.0.1, and the safe unpacking of what it downloads.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/net_http.h"
#include "platform/text.h"
#include "platform/unzip.h"
#include "promo/launcher.h"
#include "promo_fixture.h"
#include "rig/rig.h"

namespace {

using namespace promo_test;
namespace fs = std::filesystem;

// Runs the launcher's version check and download against a local server, and tests the reply
// parser and the unpacker directly. A test fills in a Service, calls RequestForPackage() with the
// installed version, and then polls: the first request brings the check's answer, and a newer
// version in it leads to a second request for the archive. The outcome is read from the package
// folder, which starts with "the old package" in launcher.dat and must keep it after a refusal or
// failure. Transfers and download limits are global, so the fixture resets the timeout before each
// test and cancels what still runs after it.
const std::string kNewPackage = "<HEADER>\nHEADERVARS|2\nVERSION|7\n";

/// The launcher's web service: the version check's answer, and the archive it offers.
struct Service {
    // The real address is filled in when the request arrives, since it belongs to the running
    // server.
    std::string checkAnswer;  ///< with "ARCHIVE" standing for the archive's address
    std::string archive;
    bool stallArchive = false;
    int archiveStatus = 200;
    // The handler reads the fields through this at the time of each request, so a test may set
    // them after construction. It also means a Service must stay where it was built. Being
    // declared last, the server is destroyed before the fields its handler uses.
    LoopbackServer server{[this](const std::string& request) -> Answer {
        // The blank after the path belongs to the request line, so a longer path or one with a
        // query does not match.
        if (request.rfind("GET /launcher_velmorawww/launcher.php ", 0) == 0) {
            return Reply(plat::ReplaceAll(checkAnswer, "ARCHIVE", server.url("/package.zip")));
        }
        if (request.rfind("GET /package.zip ", 0) == 0) {
            if (stallArchive) return {"", true};
            return Reply(archive, archiveStatus);
        }
        // Other paths get a 404, which the error page test relies on for /missing.zip.
        return Reply("not here", 404);
    }};
    std::string checkUrl() const { return server.url("/launcher_velmorawww/launcher.php"); }
};

// Fixture with an installed package in a new temporary folder. That folder is named
// launcher/package so that the files the download puts beside it, such as package.zip, also land
// inside the temporary folder.
class LauncherUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        folder = rig::MakeTempDir() + "/launcher/package";
        fs::create_directories(folder);
        rig::WriteFile(folder + "/launcher.dat", "the old package");
        // One test lowers this global limit to a second, so it is set again for each test.
        launcherDownloadLimits.timeoutMs = 60000;
    }
    // A transfer left over from a failed test would otherwise go on into the next one and be
    // counted by settled().
    void TearDown() override { plat::net::CancelTransfers(); }

    // True also between sending nothing and finishing everything, so tests that expect a download
    // first wait for a sign of it, such as a second request.
    bool settled() const { return plat::net::RunningTransfers() == 0; }
    std::string installed() const { return rig::ReadFile(folder + "/launcher.dat"); }

    std::string folder;
};

TEST(LauncherReply, OnlyANewerVersionInTheRightFormIsFetched) {
    struct Case {
        const char* body;
        int installed;
        const char* archive;  // "" for nothing fetched
    };
    // The form is the exact word, a version and an address, parted by bars; a fourth field is
    // ignored. The version must be greater than the installed one, and it is read leniently: " +8
    // and more" counts as 8, while "v7" is refused. The address is taken as it stands, without
    // trimming, so one blank or line break spoils it, and so does a letter outside ASCII even in
    // valid UTF-8. The scheme may be in upper case, but a host has to follow the two slashes.
    const Case cases[] = {
        {"VelmoraLauncherPackage|7|http://a/p.zip", 5, "http://a/p.zip"},
        {"VelmoraLauncherPackage|7|http://a/p.zip", 0, "http://a/p.zip"},
        {"VelmoraLauncherPackage|7|http://a/p.zip", 7, ""},
        {"VelmoraLauncherPackage|7|http://a/p.zip", 9, ""},
        {"VelmoraLauncherPackage|7", 0, ""},
        {"velmoralauncherpackage|7|http://a/p.zip", 0, ""},
        {"VelmoraLauncherPackage|v7|http://a/p.zip", 0, ""},
        {"VelmoraLauncherPackage| +8 and more|http://a/p.zip", 7, "http://a/p.zip"},
        {"VelmoraLauncherPackage|8|http://a/p.zip|ignored", 0, "http://a/p.zip"},
        {"<html>Server error</html>", 0, ""},
        {"VelmoraLauncherPackage|8|http://a/\xff.zip", 0, ""},  // not UTF-8
        // Only a plain http or https address is fetched; any other ends the check quietly.
        {"VelmoraLauncherPackage|8|https://a.example/p.zip?v=8", 0, "https://a.example/p.zip?v=8"},
        {"VelmoraLauncherPackage|8|HTTP://A/p.zip", 0, "HTTP://A/p.zip"},
        {"VelmoraLauncherPackage|8|http://a/p.zip\n", 0, ""},
        {"VelmoraLauncherPackage|8| http://a/p.zip", 0, ""},
        {"VelmoraLauncherPackage|8|http://a/my package.zip", 0, ""},
        {"VelmoraLauncherPackage|8|http://a/\xc5\xbc.zip", 0, ""},
        {"VelmoraLauncherPackage|8|file:///etc/passwd", 0, ""},
        {"VelmoraLauncherPackage|8|ftp://a/p.zip", 0, ""},
        {"VelmoraLauncherPackage|8|http:/a/p.zip", 0, ""},
        {"VelmoraLauncherPackage|8|http://", 0, ""},
        {"VelmoraLauncherPackage|8|http:///p.zip", 0, ""},
        {"VelmoraLauncherPackage|8|a/p.zip", 0, ""},
        {"VelmoraLauncherPackage|8|", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArchiveOffered(c.body, c.installed), c.archive) << c.body;
    }
}

TEST_F(LauncherUpdate, ANewerPackageReplacesTheOldOneForTheNextStart) {
    Service service;
    service.checkAnswer = "VelmoraLauncherPackage|7|ARCHIVE";
    // The mode 040755 marks icons/ as a folder entry, so the archive covers a folder, a file
    // inside it and a file at the top.
    service.archive = ZipArchive(
        {{"launcher.dat", kNewPackage}, {"icons/", "", 040755}, {"icons/a.png", "picture"}});
    const auto started = std::chrono::steady_clock::now();
    RequestForPackage(service.checkUrl(), 5, folder);
    // Sending returns at once; the rest happens as the frames go by.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 100ms);
    // Nothing has been polled yet, so the installed package must be untouched.
    EXPECT_EQ(installed(), "the old package");

    // The new launcher.dat shows that the swap has happened; only after that are the working names
    // beside the folder checked to be gone.
    ASSERT_TRUE(PollUntil([&] { return installed() == kNewPackage; }));
    EXPECT_TRUE(PollUntil([&] { return settled(); }));
    EXPECT_EQ(rig::ReadFile(folder + "/icons/a.png"), "picture");
    EXPECT_EQ(rig::ReadFile(folder + ".zip"), service.archive);  // kept beside the package
    EXPECT_FALSE(fs::exists(folder + ".new"));
    EXPECT_FALSE(fs::exists(folder + ".zip.part"));
}

TEST_F(LauncherUpdate, AnAnswerOfAnotherFormOrNoNewerVersionFetchesNothing) {
    for (const char* answer :
         {"VelmoraLauncherPackage|5|ARCHIVE", "Launcher|9|ARCHIVE", "VelmoraLauncherPackage|9"}) {
        // A new server for each answer starts the request count at zero.
        Service service;
        service.checkAnswer = answer;
        service.archive = ZipArchive({{"launcher.dat", kNewPackage}});
        RequestForPackage(service.checkUrl(), 5, folder);
        ASSERT_TRUE(PollUntil([&] { return settled(); })) << answer;
        // The single request is the version check itself; a second would mean that the archive was
        // asked for.
        EXPECT_EQ(service.server.requests().size(), 1u) << answer;
        EXPECT_EQ(installed(), "the old package") << answer;
    }
}

TEST_F(LauncherUpdate, AnAddressThatIsNoPlainWebAddressIsNeverRequested) {
    // The first address is a working one with a line break after it, so only its form can stop the
    // download.
    for (const char* answer : {"VelmoraLauncherPackage|7|ARCHIVE\n",
                               "VelmoraLauncherPackage|7|file:///tmp/package.zip"}) {
        Service service;
        service.checkAnswer = answer;
        service.archive = ZipArchive({{"launcher.dat", kNewPackage}});
        // Clearing here ties the empty console expected below to this answer alone: a refused
        // address is not even logged.
        plat::headless::ClearLogs();
        RequestForPackage(service.checkUrl(), 5, folder);
        ASSERT_TRUE(PollUntil([&] { return settled(); })) << answer;
        EXPECT_EQ(service.server.requests().size(), 1u) << answer;
        EXPECT_EQ(plat::headless::ConsoleLines(), std::vector<std::string>{}) << answer;
        EXPECT_EQ(installed(), "the old package") << answer;
    }
}

TEST_F(LauncherUpdate, AServiceThatNeverAnswersIsGivenUpWithoutHoldingAFrame) {
    Service service;
    service.checkAnswer = "VelmoraLauncherPackage|7|ARCHIVE";
    service.stallArchive = true;
    // The limit has to be lowered before the request is sent, so that the stalled download gives
    // up after one second.
    launcherDownloadLimits.timeoutMs = 1000;
    RequestForPackage(service.checkUrl(), 5, folder);
    // Each poll returns at once, whether the service talks or not.
    ASSERT_TRUE(PollUntil([&] { return service.server.requests().size() == 2; }));
    const auto before = std::chrono::steady_clock::now();
    plat::net::PollTransfers();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 100ms);
    EXPECT_EQ(plat::net::RunningTransfers(), 1);

    // Five seconds leave ample room over the one second limit.
    EXPECT_TRUE(PollUntil([&] { return settled(); }, 5s));
    EXPECT_EQ(installed(), "the old package");
    EXPECT_FALSE(fs::exists(folder + ".zip"));
    EXPECT_FALSE(fs::exists(folder + ".zip.part"));
}

TEST_F(LauncherUpdate, AnArchiveThatReachesOutsideThePackageIsRefusedWhole) {
    // The path that ../escaped.txt would reach if it were unpacked relative to the package folder.
    const std::string outside = fs::path(folder).parent_path().string() + "/escaped.txt";
    Service service;
    service.checkAnswer = "VelmoraLauncherPackage|7|ARCHIVE";
    // The good launcher.dat comes first on purpose: it must not be installed either, since one bad
    // entry refuses the whole archive.
    service.archive = ZipArchive({{"launcher.dat", kNewPackage}, {"../escaped.txt", "gotcha"}});
    RequestForPackage(service.checkUrl(), 5, folder);
    // Waiting for the finished download proves that the archive arrived, so the absence of the
    // escaped file is not just a download that never came.
    ASSERT_TRUE(PollUntil([&] { return fs::exists(folder + ".zip"); }));
    ASSERT_TRUE(PollUntil([&] { return settled(); }));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(installed(), "the old package");
    EXPECT_FALSE(fs::exists(folder + ".new"));
}

TEST_F(LauncherUpdate, AnArchiveServedWithAStatusOutside2xxIsNotUnpacked) {
    Service service;
    service.checkAnswer = "VelmoraLauncherPackage|7|ARCHIVE";
    // The body is a good archive, so the status alone keeps it from being installed.
    service.archive = ZipArchive({{"launcher.dat", kNewPackage}});
    service.archiveStatus = 302;  // no address to follow: the answer itself
    RequestForPackage(service.checkUrl(), 5, folder);
    ASSERT_TRUE(PollUntil([&] { return service.server.requests().size() == 2; }));
    ASSERT_TRUE(PollUntil([&] { return settled(); }));
    EXPECT_EQ(installed(), "the old package");
}

TEST_F(LauncherUpdate, AnErrorPageIsNoPackage) {
    Service service;
    // The address is written out here in place of ARCHIVE, because it must lead to a path the
    // service does not know.
    service.checkAnswer = "VelmoraLauncherPackage|7|" + service.server.url("/missing.zip");
    RequestForPackage(service.checkUrl(), 5, folder);
    ASSERT_TRUE(PollUntil([&] { return service.server.requests().size() == 2; }));
    ASSERT_TRUE(PollUntil([&] { return settled(); }));
    EXPECT_EQ(installed(), "the old package");
    EXPECT_FALSE(fs::exists(folder + ".zip"));
}

TEST_F(LauncherUpdate, NothingIsSentWhileThePackageIsReadOrWithoutAnAddress) {
    Service service;
    TLauncher l;
    l.preferencesLocation = rig::MakeTempDir();
    l.packageUrl = service.checkUrl();
    // The two conditions are tried apart: first a usable address while loading is set, then no
    // address with loading cleared.
    l.loading = true;
    l.Request();
    l.loading = false;
    l.packageUrl = "";
    l.Request();
    EXPECT_EQ(plat::net::RunningTransfers(), 0);
    EXPECT_TRUE(service.server.requests().empty());
}

TEST(SafeUnzip, EntriesThatCouldLeaveTheFolderAreRefused) {
    struct Case {
        const char* path;
        bool safe;
    };
    // The rule is stricter than staying inside the folder: a/./b and a//b would do so and are
    // refused all the same, as are backslashes and control characters. A closing slash is allowed,
    // as folder entries have one.
    const Case cases[] = {
        {"launcher.dat", true}, {"icons/a.png", true},     {"icons/", true}, {"/etc/passwd", false},
        {"../up.txt", false},   {"a/../../up.txt", false}, {"a/./b", false}, {"a//b", false},
        {"a\\..\\b", false},    {"C:/windows/x", false},   {"", false},      {"..", false},
        {"a/\nb", false},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::IsSafeEntryPath(c.path), c.safe) << c.path;
}

TEST(SafeUnzip, LinksAndOversizedArchivesLeaveNothingBehind) {
    const std::string dir = rig::MakeTempDir();
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
        plat::UnzipLimits limits;
    };
    plat::UnzipLimits small;
    small.maxEntryBytes = 4;
    plat::UnzipLimits fewEntries;
    fewEntries.maxEntries = 1;
    plat::UnzipLimits littleInAll;
    // Each of the two entries has 3 bytes, so the first fits within 5 and the second brings the
    // sum to 6. The limit is thus passed only after a good entry, and that one must not stay
    // behind either.
    littleInAll.maxTotalBytes = 5;
    const std::vector<Case> cases = {
        {"a link", {{"launcher.dat", "x"}, {"link", "/etc/passwd", 0120777}}, {}},
        {"an entry too large", {{"launcher.dat", "12345"}}, small},
        {"too many entries", {{"a", "1"}, {"b", "2"}}, fewEntries},
        {"too much in all", {{"a", "123"}, {"b", "456"}}, littleInAll},
    };
    for (const Case& c : cases) {
        const std::string archive = dir + "/test.zip";
        rig::WriteFile(archive, ZipArchive(c.entries));
        std::string error;
        EXPECT_FALSE(plat::UnzipSafely(archive, dir + "/out", c.limits, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        // The output folder must not exist at all, not merely be empty, which also lets the next
        // case start clean.
        EXPECT_FALSE(fs::exists(dir + "/out")) << c.what;
    }
    std::string error;
    rig::WriteFile(dir + "/junk.zip", "this is no archive");
    EXPECT_FALSE(plat::UnzipSafely(dir + "/junk.zip", dir + "/out", {}, error));
    // The message has to name the archive, so that a log line shows which one could not be read.
    EXPECT_NE(error.find("junk.zip"), std::string::npos) << error;
}

}  // namespace
