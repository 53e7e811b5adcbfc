#include "platform/lua_script.h"

#include <lua.hpp>

#include <cstdlib>

namespace plat {

// What the interpreter of one script keeps beside its state.
struct detail::LuaBudget {
    std::size_t used = 0;
    int instructionsLeft = 0;
    bool running = false;  // the limits hold while the script runs, not in the calls around it
};

namespace {

// Where the chunk's name is kept, for messages about the script as a whole.
constexpr const char* kChunkNameKey = "tessarin.chunkName";

// Libraries a layout script may use: nothing that reaches files, the process or the
// interpreter's insides.
constexpr luaL_Reg kSafeLibraries[] = {
    {"", luaopen_base},
    {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string},
    {LUA_MATHLIBNAME, luaopen_math},
};

// Base functions that would read or run files, or run a compiled chunk: the interpreter
// does not check compiled code, and a damaged one can bring the program down.
constexpr const char* kRemovedGlobals[] = {"dofile", "loadfile", "load", "loadstring"};

// A script may hold this much memory; past it an allocation fails as "not enough memory".
constexpr std::size_t kMemoryLimit = 64u << 20;
// The chunk, and each call, may run this many instructions (well under a second); past
// them it stops with an error, so an endless loop cannot hang the game.
constexpr int kHookEvery = 1000;
constexpr int kMostInstructions = 20'000'000;

using Budget = detail::LuaBudget;

void* allocate(void* userData, void* block, std::size_t oldSize, std::size_t newSize) {
    auto* budget = static_cast<Budget*>(userData);
    if (newSize == 0) {
        budget->used -= oldSize;
        std::free(block);
        return nullptr;
    }
    if (budget->running && newSize > oldSize && budget->used - oldSize + newSize > kMemoryLimit) {
        return nullptr;
    }
    void* grown = std::realloc(block, newSize);
    if (grown) budget->used = budget->used - oldSize + newSize;
    return grown;
}

std::string chunkName(lua_State* state) {
    lua_getfield(state, LUA_REGISTRYINDEX, kChunkNameKey);
    std::string name = lua_isstring(state, -1) ? lua_tostring(state, -1) : "script";
    lua_pop(state, 1);
    return name;
}

Budget& budgetOf(lua_State* state) {
    void* userData = nullptr;
    lua_getallocf(state, &userData);
    return *static_cast<Budget*>(userData);
}

void countInstructions(lua_State* state, lua_Debug*) {
    Budget& budget = budgetOf(state);
    budget.instructionsLeft -= kHookEvery;
    if (budget.instructionsLeft > 0) return;
    // From now on every instruction fails, so a pcall in the script cannot catch the error
    // and go on: the instruction after it fails again, up to the outermost call.
    lua_sethook(state, countInstructions, LUA_MASKCOUNT, 1);
    // Nothing of C++ may be alive here: the error unwinds past this frame.
    lua_getfield(state, LUA_REGISTRYINDEX, kChunkNameKey);
    const char* name = lua_tostring(state, -1);
    lua_pushfstring(state, "%s: the script ran too long", name ? name : "script");
    lua_error(state);
}

// Runs the function on top of the stack with a fresh instruction budget.
int protectedCall(lua_State* state) {
    Budget& budget = budgetOf(state);
    budget.instructionsLeft = kMostInstructions;
    lua_sethook(state, countInstructions, LUA_MASKCOUNT, kHookEvery);
    budget.running = true;
    const int status = lua_pcall(state, 0, 0, 0);
    budget.running = false;
    return status;
}

void openSafeLibraries(lua_State* state) {
    for (const luaL_Reg& library : kSafeLibraries) {
        lua_pushcfunction(state, library.func);
        lua_pushstring(state, library.name);
        lua_call(state, 1, 0);
    }
    for (const char* name : kRemovedGlobals) {
        lua_pushnil(state);
        lua_setfield(state, LUA_GLOBALSINDEX, name);
    }
    // string.dump makes compiled chunks.
    lua_getfield(state, LUA_GLOBALSINDEX, LUA_STRLIBNAME);
    lua_pushnil(state);
    lua_setfield(state, -2, "dump");
    lua_pop(state, 1);
}

// The error on top of the stack as text, popped.
std::string popError(lua_State* state, int status) {
    if (status == LUA_ERRMEM) {
        lua_pop(state, 1);
        return "not enough memory";
    }
    const char* message = lua_tostring(state, -1);
    std::string text =
        message ? message : std::string("error object is a ") + luaL_typename(state, -1) + " value";
    lua_pop(state, 1);
    return text;
}

// Pushes the global `name` without running any metamethod the script may have set.
void pushGlobal(lua_State* state, const std::string& name) {
    lua_pushlstring(state, name.data(), name.size());
    lua_rawget(state, LUA_GLOBALSINDEX);
}

}  // namespace

std::unique_ptr<LuaScript> LuaScript::FromSource(const std::string& source,
                                                 const std::string& chunkName, std::string& error) {
    if (!source.empty() && source.front() == LUA_SIGNATURE[0]) {
        error = chunkName + ": a compiled chunk is no script";
        return nullptr;
    }
    auto budget = std::make_unique<Budget>();
    lua_State* state = lua_newstate(allocate, budget.get());
    if (!state) {
        error = chunkName + ": cannot start the script interpreter";
        return nullptr;
    }
    std::unique_ptr<LuaScript> script(new LuaScript(state, std::move(budget)));
    openSafeLibraries(state);
    lua_pushlstring(state, chunkName.data(), chunkName.size());
    lua_setfield(state, LUA_REGISTRYINDEX, kChunkNameKey);

    // "@" makes Lua name the chunk as a file: "menu.lua:3: ..." in every message.
    const std::string luaName = "@" + chunkName;
    int status = luaL_loadbuffer(state, source.data(), source.size(), luaName.c_str());
    if (status == 0) status = protectedCall(state);
    if (status != 0) {
        error = popError(state, status);
        return nullptr;
    }
    return script;
}

LuaScript::LuaScript(lua_State* state, std::unique_ptr<Budget> budget)
    : budget_(std::move(budget)), state_(state) {}

LuaScript::~LuaScript() {
    lua_close(state_);
}

bool LuaScript::HasFunction(const std::string& name) const {
    pushGlobal(state_, name);
    const bool found = lua_isfunction(state_, -1);
    lua_pop(state_, 1);
    return found;
}

bool LuaScript::Call(const std::string& name, std::string& error) {
    pushGlobal(state_, name);
    if (!lua_isfunction(state_, -1)) {
        lua_pop(state_, 1);
        error = chunkName(state_) + ": no function named " + name;
        return false;
    }
    const int status = protectedCall(state_);
    if (status != 0) {
        error = popError(state_, status);
        return false;
    }
    return true;
}

}  // namespace plat
