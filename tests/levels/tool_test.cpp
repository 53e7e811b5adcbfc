// The tool as the build runs it: a refused picture stops the build with its file name and
// its open cells; a fair one becomes a level, which the stage step then puts in place.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "rig/rig.h"

namespace {

struct ToolRun {
    // Stays -1 if the shell can't be started, and is -1 too if it ends by a signal, so neither
    // passes for an exit code of the tool.
    int status = -1;
    std::string output;
};

/// Runs the tool in `folder` with `arguments`, as the build does.
ToolRun runTool(const std::string& folder, const std::string& arguments) {
    // The tool runs only if the cd succeeds, and its error stream joins the output, so that the
    // tests can search the refusal text.
    const std::string command =
        "cd '" + folder + "' && '" TESSARIN_LEVEL_TOOL "' " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // The loop above has read to the end of the output, so the tool can't block on a full pipe
    // while this waits for it.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::string kArt = "--art '" TESSARIN_SOURCE_DIR "tools/art'";

TEST(Tool, RefusedPictureStopsTheBuildNamingFileAndCells) {
    const std::string project = rig::MakeTempDir();
    // Two cells on a diagonal can't be settled: rows 1 and 2 and columns 1 and 2 each have a
    // single 1 as their clue, and the other diagonal, row 1 column 2 with row 2 column 1, fits
    // just as well.
    rig::WriteFile(
        project + "/content/levels/picross/stage01/dots.pic",
        "name: Dots\nlegend:\n  k black\ngrid:\n  k....\n  .k...\n  .....\n  .....\n  .....\n");
    const ToolRun run = runTool(project, "level content/levels/picross/stage01/dots.pic " + kArt +
                                             " --out out/dots.lvl --info out/dots.info");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.output.find("content/levels/picross/stage01/dots.pic: reasoning one row or column"),
        std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("open: row 1, column 1"), std::string::npos) << run.output;
    // A refusal must leave no level behind that a later build step could pick up.
    EXPECT_FALSE(std::filesystem::exists(project + "/out/dots.lvl"));
}

TEST(Tool, FairPictureBecomesALevelInItsPlace) {
    const std::string project = rig::MakeTempDir();
    // The clue 5 fills row 2 at once, and each column's 1 is then met, so no cell stays open.
    rig::WriteFile(
        project + "/content/levels/picross/stage01/bar.pic",
        "name: Bar\nlegend:\n  r red\ngrid:\n  .....\n  rrrrr\n  .....\n  .....\n  .....\n");
    const ToolRun level = runTool(project, "level content/levels/picross/stage01/bar.pic " + kArt +
                                               " --out built/bar.lvl --info built/bar.info");
    ASSERT_EQ(level.status, 0) << level.output;
    // Each step reads what the one before wrote: level makes bar.info, stage turns it into
    // stage01.summary, and lists reads that. Hence the asserts, which stop at the first step that
    // fails.
    const ToolRun stage =
        runTool(project, "stage --resources res --summary built/stage01.summary built/bar.info");
    ASSERT_EQ(stage.status, 0) << stage.output;
    // The only picture of the stage becomes level01, copied byte for byte.
    EXPECT_EQ(rig::ReadFile(project + "/res/data/levelsA/stage01/level01.lvl"),
              rig::ReadFile(project + "/built/bar.lvl"));
    const ToolRun lists = runTool(project, "lists --names res/names.txt built/stage01.summary");
    ASSERT_EQ(lists.status, 0) << lists.output;
    EXPECT_EQ(rig::ReadFile(project + "/res/names.txt").substr(0, 4), "Bar\n");
}

}  // namespace
