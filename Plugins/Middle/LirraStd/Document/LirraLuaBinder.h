#pragma once

#include "PluginFramework/ZoltpLuaBinder.h"

#include <string>
#include <vector>

class CLirraStdDocument;

// The operation names of an interface's device driver, as the stack's
// scripts get them from ZoltGetEtherDirver.
struct CZoltDriverOps {
    std::vector<std::string> operations;
};

// What the stack's generator scripts see: the driver operations of an
// interface, the project's sockets by ID, the description's template kernel
// objects of each application, the kernel plug-in's objects fetched for the
// run (or whether it has one of a name), and their classes. Every function reads the document the binder was
// made for, as it is at the time of the call. The kernel object classes and
// the functions of each kind are made in a state when a script first names
// them (the globals' __index).
class CLirraLuaBinder : public CZoltpLuaBinder {
public:
    explicit CLirraLuaBinder(CLirraStdDocument& document) : m_document(document) {}
    CLirraLuaBinder(const CLirraLuaBinder&) = delete;
    CLirraLuaBinder& operator=(const CLirraLuaBinder&) = delete;

    void Register(lua_State* L) override;

private:
    CLirraStdDocument& m_document;
};

// The one result object of ZoltGetEtherDirver: every call refills it.
CZoltDriverOps& SharedDriverOps();
