// Fuzz target: the Lua script wrapper that a layout's LUASCRIPT line goes through. The
// input is a script's source; it is compiled and run, then its "start" and "update" are
// called as a layout calls them.
//
// Seeds: small scripts in tools/fuzz/lua_seeds/ (the game ships none of its own).

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "platform/lua_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string source(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = plat::LuaScript::FromSource(source, "fuzz.lua", error);
    if (script) {
        script->HasFunction("start");
        script->Call("start", error);
        script->Call("update", error);
    }
    fuzz::EndRun();
    return 0;
}
