#pragma once

#include "PluginFramework/ZoltpLuaBinder.h"

class CKernelStdDocument;

// What the kernel's generator scripts see of the project: the profile
// enumeration, the general settings, every kernel object kind (each with the
// methods of the common base) and one global function per kind that hands a
// script the object at a position of its list. Objects are the project's
// own, by reference; every method only reads.
class CKernelStdLuaBinder : public CZoltpLuaBinder {
public:
    // The document whose project data the functions hand out: the one that
    // owns the binder.
    explicit CKernelStdLuaBinder(CKernelStdDocument* document) : m_document(document) {}

    void Register(lua_State* L) override;

private:
    CKernelStdDocument* m_document;
};
