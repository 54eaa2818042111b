#pragma once

struct lua_State;

// What a plug-in adds to the Lua state its generator scripts run in: its
// classes, functions and enumerations (written with PluginFramework/LuaBind.h).
// Each plug-in document owns one binder of its own class.
class CZoltpLuaBinder {
public:
    CZoltpLuaBinder() = default;
    CZoltpLuaBinder(const CZoltpLuaBinder&) = delete;
    CZoltpLuaBinder& operator=(const CZoltpLuaBinder&) = delete;
    virtual ~CZoltpLuaBinder() = default;

    // Called once for every state a script engine creates, inside a protected
    // call: an exception it throws fails the engine's Initialize with its text.
    virtual void Register(lua_State* L) = 0;
};
