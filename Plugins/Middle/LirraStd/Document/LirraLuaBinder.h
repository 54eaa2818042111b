#pragma once

#include "PluginFramework/ZoltpLuaBinder.h"

#include <string>
#include <vector>

// The operation names of an interface's device driver, as the stack's
// scripts get them from ZoltGetEtherDirver.
struct CZoltDriverOps {
    std::vector<std::string> operations;
};

// What the stack's generator scripts see: the driver operations of an
// interface, the project's sockets by ID, the description's template kernel
// objects of each application, the kernel plug-in's objects fetched for the
// run, and their classes. Every function finds the plug-in's document at
// the time of the call and only reads.
class CLirraLuaBinder : public CZoltpLuaBinder {
public:
    void Register(lua_State* L) override;
};

// The one result object of ZoltGetEtherDirver: every call refills it.
CZoltDriverOps& SharedDriverOps();
