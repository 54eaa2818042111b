#pragma once

// How the stack's document reaches the host and, through it, the kernel and
// CPU plug-ins: synchronous messages to the host frame.

#include "PluginFramework/ZoltKernelObjBase.h"
#include "PluginFramework/ZoltpPluginApi.h"

#include <cstdint>
#include <string>

class CZoltpApp;
class CZoltpDocument;

// The kind word of a kernel-object message: the core in the upper 16 bits.
inline WPARAM KernelKindWord(int core, int kind) {
    return (WPARAM(uint16_t(core)) << 16) | WPARAM(uint16_t(kind));
}

// A copy of a template (kernel object or socket) marked as needed by another plug-in.
template <class T> T Marked(const T& object) {
    T copy(object);
    copy.set_externaluse(true);
    return copy;
}

// The message that adds or removes a kernel object.
inline UINT AddOrRemove(bool add) {
    return add ? UM_ADD_KERNEL_OBJECT : UM_REMOVE_KERNEL_OBJECT;
}

// Where kernel-object messages go instead of the host while it is set:
// validation runs the code that registers the stack's objects into one, so
// that what it compares with the kernel is what that code would register.
class IKernelObjectSink {
public:
    virtual ~IKernelObjectSink() = default;
    virtual void Take(UINT message, WPARAM kindWord, const Kernel::CZoltKernelObjBase& object) = 0;
};

// The stack document's way to the host: the plug-in object that holds the
// document sends its messages, so two plug-in objects side by side each reach
// only their own host. A document on its own (no plug-in object) is answered
// by nobody: sends return 0 and queries are not answered.
class CLirraHost {
public:
    explicit CLirraHost(const CZoltpDocument& owner) : m_owner(owner) {}
    CLirraHost(const CLirraHost&) = delete;
    CLirraHost& operator=(const CLirraHost&) = delete;

    // The host's answer; 0 without a plug-in object.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;
    // The plug-in object named as the requester of a relayed query; null without one.
    CZoltpApp* Requester() const;

    // A value query to the plug-ins of a kind (ZOLTP_KIND_*). asPlugin names this
    // plug-in as the requester (so that it does not answer itself); a query
    // counts as answered when the host returns 1. value keeps what it held when
    // the query is not answered.
    bool AskInteger(int kind, const char* key, int index, int& value, bool asPlugin = false) const;
    bool AskText(int kind, const char* key, int index, std::string& text, bool asPlugin = false) const;
    // A set request (mode 1) whose value word carries the value itself; the host's answer.
    LRESULT SetValue(int kind, const char* key, int index, intptr_t value, bool asPlugin = false) const;

    // Sends a kernel object (UM_ADD_KERNEL_OBJECT, UM_REMOVE_KERNEL_OBJECT or
    // UM_UPDATE_KERNEL_OBJECT); the answer is not looked at.
    void SendKernelObject(UINT message, WPARAM kindWord, const Kernel::CZoltKernelObjBase& object) const;
    // Sends an object whose values change: a held one takes them where it is in
    // the kernel's list (a save writes the list unmoved), a missing one is added.
    void SendKernelObjectInPlace(WPARAM kindWord, const Kernel::CZoltKernelObjBase& object) const;

    // Whether a sink takes the messages (set requests to the CPU plug-in are then not sent either).
    bool IsKernelObjectSinkSet() const { return m_sink != nullptr; }

private:
    friend class CKernelObjectSinkScope;

    const CZoltpDocument& m_owner;
    IKernelObjectSink* m_sink = nullptr;
};

// Sets a host's sink for its lifetime (one at a time per host, on the UI thread).
class CKernelObjectSinkScope {
public:
    CKernelObjectSinkScope(CLirraHost& host, IKernelObjectSink* sink);
    ~CKernelObjectSinkScope();
    CKernelObjectSinkScope(const CKernelObjectSinkScope&) = delete;
    CKernelObjectSinkScope& operator=(const CKernelObjectSinkScope&) = delete;

private:
    CLirraHost& m_host;
    IKernelObjectSink* m_previous;
};

// Copies text into a value query's buffer: at most 254 bytes and a NUL.
int AnswerTextValue(void* value, const std::string& text);
// Writes a 32-bit integer answer.
int AnswerIntValue(void* value, int32_t number);
