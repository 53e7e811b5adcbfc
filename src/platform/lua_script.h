#pragma once
// A Lua 5.1 script as an object: made from source text, asked to run one of its
// functions by name. The script reaches nothing of the game, runs no compiled chunk, and
// has bounded memory (64 MB) and time (20 million instructions for the chunk and for
// each call): past them it fails with an error like any other.

#include <memory>
#include <string>

struct lua_State;

namespace plat {

namespace detail {
struct LuaBudget;  // the memory and instructions a script may still use
}

class LuaScript {
public:
    /// Compiles and runs the chunk. Null, with the reason in `error`, when it fails.
    static std::unique_ptr<LuaScript> FromSource(const std::string& source,
                                                 const std::string& chunkName, std::string& error);
    ~LuaScript();
    LuaScript(const LuaScript&) = delete;
    LuaScript& operator=(const LuaScript&) = delete;

    bool HasFunction(const std::string& name) const;
    /// Calls a global function with no arguments. False, with the reason in `error`, when
    /// it does not exist or raises an error.
    bool Call(const std::string& name, std::string& error);

private:
    LuaScript(lua_State* state, std::unique_ptr<detail::LuaBudget> budget);
    std::unique_ptr<detail::LuaBudget> budget_;  // read by the interpreter until it closes
    lua_State* state_;
};

}  // namespace plat
