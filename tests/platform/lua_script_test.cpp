// Layout scripts: they run, their functions can be called by name, and their faults
// come back as messages that name the script.

#include <gtest/gtest.h>

#include "platform/lua_script.h"

namespace {

using plat::LuaScript;

// Runs the source as a chunk called menu.lua, the name the expected messages begin with. On
// failure the result is null and error holds the reason.
std::unique_ptr<LuaScript> load(const std::string& source, std::string& error) {
    return LuaScript::FromSource(source, "menu.lua", error);
}

TEST(LuaScript, RunsItsChunkAndCallsItsFunctionsByName) {
    std::string error;
    const auto script = load(
        "opened = 1\n"
        "function onClick() opened = opened + 1; if opened == 3 then error('third click') end end",
        error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->HasFunction("onClick"));
    EXPECT_FALSE(script->HasFunction("opened")) << "a number is no function";

    // The chunk sets opened to 1, so the first call makes it 2, the second makes it 3 and raises
    // the error, and the third makes it 4 and succeeds. The globals keep their values between
    // calls, even after a failed one.
    EXPECT_TRUE(script->Call("onClick", error)) << error;
    EXPECT_FALSE(script->Call("onClick", error));
    EXPECT_EQ(error, "menu.lua:2: third click");
    EXPECT_TRUE(script->Call("onClick", error)) << "an error leaves the script usable";
}

TEST(LuaScript, AMissingFunctionIsReportedNotCalled) {
    std::string error;
    const auto script = load("function present() end", error);
    ASSERT_TRUE(script);
    EXPECT_FALSE(script->HasFunction("absent"));
    EXPECT_FALSE(script->Call("absent", error));
    // The message has a script name but no line number, since no script code was running.
    EXPECT_EQ(error, "menu.lua: no function named absent");
}

TEST(LuaScript, ScriptsThatFailToCompileOrRunGiveTheirReason) {
    struct Case {
        const char* source;
        const char* error;
    };
    // The cases fail at different stages: the first does not compile, the second fails while
    // running on its second line, and the third raises a table, which has no text to pass on, so
    // the message names its type.
    for (const Case& c : {
             Case{"function broken(", "menu.lua:1: <name> or '...' expected near '<eof>'"},
             Case{"local x = nil\nx.field = 1",
                  "menu.lua:2: attempt to index local 'x' (a nil value)"},
             Case{"error({})", "error object is a table value"},
         }) {
        std::string error;
        EXPECT_FALSE(load(c.source, error)) << c.source;
        EXPECT_EQ(error, c.error);
    }
}

TEST(LuaScript, ReachesNothingOutsideItself) {
    std::string error;
    // The asserts run inside the script, so a library that is still reachable turns up as a failed
    // call with its message. The last assert checks that the ordinary string, math and table
    // functions remain.
    const auto script = load(
        "function probe()\n"
        "  assert(io == nil and os == nil and package == nil and debug == nil)\n"
        "  assert(dofile == nil and loadfile == nil and require == nil)\n"
        "  assert(load == nil and loadstring == nil and string.dump == nil)\n"
        "  assert(string.upper('ok') == 'OK' and math.floor(2.5) == 2 and table.concat{'a'} == "
        "'a')\n"
        "end",
        error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->Call("probe", error)) << error;
}

// Scripts that would hang the game, fill its memory or run unchecked compiled code: each
// fails with its reason and leaves the game going.
TEST(LuaScript, RunsWithinItsBoundsOfTimeAndMemoryAndRunsNoCompiledChunk) {
    // The source is a std::string here because one case contains zero bytes, at which a plain C
    // string would end.
    struct Case {
        std::string source;
        const char* error;
    };
    // The second case wraps its endless loop in pcall inside another loop: if the script could
    // catch the time limit, it would start again for ever. The memory cases fill up in two ways,
    // through countless small tables and through one string of 2^27 = 134217728 bytes. The
    // compiled case gives its length, 12, to keep the zeros in its header.
    for (const Case& c : {
             Case{"while true do end", "menu.lua: the script ran too long"},
             Case{"local n = 0\nwhile true do pcall(function() while true do n = n + 1 end end) "
                  "end",
                  "menu.lua: the script ran too long"},
             Case{"local t = {}\nfor i = 1, 1e9 do t[i] = {} end", "not enough memory"},
             Case{"big = string.rep('x', 2 ^ 27)", "not enough memory"},
             Case{std::string("\x1bLuaQ\0\1\4\4\4\x08\0", 12) + "junk",
                  "menu.lua: a compiled chunk is no script"},
         }) {
        std::string error;
        EXPECT_FALSE(load(c.source, error)) << c.source;
        EXPECT_EQ(error, c.error);
    }
    // The bounds hold for each call anew.
    std::string error;
    const auto script = load(
        "n = 0\nfunction step() for i = 1, 1e6 do n = n + 1 end end\n"
        "function spin() while true do end end",
        error);
    ASSERT_TRUE(script) << error;
    // Six calls of a million rounds each must all pass, which a time allowance summed over calls
    // could refuse. After spin has used up its own allowance, step must work again.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(script->Call("step", error)) << error;
    EXPECT_FALSE(script->Call("spin", error));
    EXPECT_EQ(error, "menu.lua: the script ran too long");
    EXPECT_TRUE(script->Call("step", error)) << error;
}

// An ordinary read of a missing global would run the __index handler and raise its error. The
// lookup has to report the name as absent without setting that handler off.
TEST(LuaScript, AMetatableOnTheGlobalsCannotTrapTheLookUp) {
    std::string error;
    const auto script = load("setmetatable(_G, {__index = function() error('trap') end})", error);
    ASSERT_TRUE(script) << error;
    EXPECT_FALSE(script->HasFunction("anything"));
    EXPECT_FALSE(script->Call("anything", error));
}

}  // namespace
