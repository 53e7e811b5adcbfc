#include "platform/lua_script.h"

#include <lua.hpp>

namespace plat {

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

// Base functions that would read or run files.
constexpr const char* kRemovedGlobals[] = {"dofile", "loadfile"};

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

std::string chunkName(lua_State* state) {
    lua_getfield(state, LUA_REGISTRYINDEX, kChunkNameKey);
    std::string name = lua_isstring(state, -1) ? lua_tostring(state, -1) : "script";
    lua_pop(state, 1);
    return name;
}

// Pushes the global `name` without running any metamethod the script may have set.
void pushGlobal(lua_State* state, const std::string& name) {
    lua_pushlstring(state, name.data(), name.size());
    lua_rawget(state, LUA_GLOBALSINDEX);
}

}  // namespace

std::unique_ptr<LuaScript> LuaScript::FromSource(const std::string& source,
                                                 const std::string& chunkName, std::string& error) {
    lua_State* state = luaL_newstate();
    if (!state) {
        error = chunkName + ": cannot start the script interpreter";
        return nullptr;
    }
    std::unique_ptr<LuaScript> script(new LuaScript(state));
    openSafeLibraries(state);
    lua_pushlstring(state, chunkName.data(), chunkName.size());
    lua_setfield(state, LUA_REGISTRYINDEX, kChunkNameKey);

    // "@" makes Lua name the chunk as a file: "menu.lua:3: ..." in every message.
    const std::string luaName = "@" + chunkName;
    int status = luaL_loadbuffer(state, source.data(), source.size(), luaName.c_str());
    if (status == 0) status = lua_pcall(state, 0, 0, 0);
    if (status != 0) {
        error = popError(state, status);
        return nullptr;
    }
    return script;
}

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
    const int status = lua_pcall(state_, 0, 0, 0);
    if (status != 0) {
        error = popError(state_, status);
        return false;
    }
    return true;
}

}  // namespace plat
