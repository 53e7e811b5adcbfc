// Layout scripts: they run, their functions can be called by name, and their faults
// come back as messages that name the script.

#include <gtest/gtest.h>

#include "platform/lua_script.h"

namespace {

using plat::LuaScript;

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
    EXPECT_EQ(error, "menu.lua: no function named absent");
}

TEST(LuaScript, ScriptsThatFailToCompileOrRunGiveTheirReason) {
    struct Case {
        const char* source;
        const char* error;
    };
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
    const auto script = load(
        "function probe()\n"
        "  assert(io == nil and os == nil and package == nil and debug == nil)\n"
        "  assert(dofile == nil and loadfile == nil and require == nil)\n"
        "  assert(string.upper('ok') == 'OK' and math.floor(2.5) == 2 and table.concat{'a'} == "
        "'a')\n"
        "end",
        error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->Call("probe", error)) << error;
}

TEST(LuaScript, AMetatableOnTheGlobalsCannotTrapTheLookUp) {
    std::string error;
    const auto script = load("setmetatable(_G, {__index = function() error('trap') end})", error);
    ASSERT_TRUE(script) << error;
    EXPECT_FALSE(script->HasFunction("anything"));
    EXPECT_FALSE(script->Call("anything", error));
}

}  // namespace
