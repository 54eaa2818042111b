/*
 * Carries the stack document's traffic to the host through the plug-in object that owns the
 * document. Value queries and set requests share one message, UM_GET_PLUGIN_VALUE, and differ by
 * the mode in the request they point to. Kernel objects take a second path, which a sink can
 * divert while a scope object keeps it in place. During that time set requests are dropped with an
 * answer of 0, while queries still go out.
 */
#include "LirraHost.h"

#include "PluginFramework/ZoltpDocument.h"

LRESULT CLirraHost::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_owner.SendToHost(message, wParam, lParam);
}

CZoltpApp* CLirraHost::Requester() const {
    return m_owner.GetApp();
}

bool CLirraHost::AskInteger(int kind, const char* key, int index, int& value, bool asPlugin) const {
    // The host writes into a local, so whatever an unanswered query leaves there never reaches
    // value.
    int answer = value;
    ZoltpParamRequest request{
        key, ZOLTP_VALUE_INT, index, ZOLTP_MODE_QUERY, &answer, asPlugin ? Requester() : nullptr};
    if (Send(UM_GET_PLUGIN_VALUE, WPARAM(kind), reinterpret_cast<LPARAM>(&request)) != 1)
        return false;
    value = answer;
    return true;
}

bool CLirraHost::AskText(int kind, const char* key, int index, std::string& text, bool asPlugin) const {
    char buffer[ZOLTP_PARAM_TEXT_SIZE] = {};
    ZoltpParamRequest request{
        key, ZOLTP_VALUE_TEXT, index, ZOLTP_MODE_QUERY, buffer, asPlugin ? Requester() : nullptr};
    if (Send(UM_GET_PLUGIN_VALUE, WPARAM(kind), reinterpret_cast<LPARAM>(&request)) != 1)
        return false;
    // An answer without its terminator is cut at the buffer's end.
    buffer[ZOLTP_PARAM_TEXT_SIZE - 1] = '\0';
    text = buffer;
    return true;
}

LRESULT CLirraHost::SetValue(int kind, const char* key, int index, intptr_t value, bool asPlugin) const {
    // Collecting what the settings call for changes nothing in the other plug-ins.
    if (m_sink)
        return 0;
    // In set mode the pointer field holds the number itself, so a receiver must not dereference
    // it.
    ZoltpParamRequest request{key,
                              ZOLTP_VALUE_INT,
                              index,
                              ZOLTP_MODE_SET,
                              reinterpret_cast<void*>(value),
                              asPlugin ? Requester() : nullptr};
    return Send(UM_GET_PLUGIN_VALUE, WPARAM(kind), reinterpret_cast<LPARAM>(&request));
}

void CLirraHost::SendKernelObject(UINT message, WPARAM kindWord,
                                  const Kernel::CZoltKernelObjBase& object) const {
    if (m_sink)
        m_sink->Take(message, kindWord, object);
    else
        Send(message, kindWord, reinterpret_cast<LPARAM>(&object));
}

void CLirraHost::SendKernelObjectInPlace(WPARAM kindWord, const Kernel::CZoltKernelObjBase& object) const {
    // The add comes first so that the update has an entry to work on even when the kernel held
    // none.
    SendKernelObject(UM_ADD_KERNEL_OBJECT, kindWord, object);
    SendKernelObject(UM_UPDATE_KERNEL_OBJECT, kindWord, object);
}

// Remembering the earlier sink lets scopes nest, provided they end in reverse order.
CKernelObjectSinkScope::CKernelObjectSinkScope(CLirraHost& host, IKernelObjectSink* sink)
    : m_host(host), m_previous(host.m_sink) {
    host.m_sink = sink;
}

CKernelObjectSinkScope::~CKernelObjectSinkScope() {
    m_host.m_sink = m_previous;
}

// A null buffer is passed over but still returns 1, the result AskText counts as answered.
int AnswerTextValue(void* value, const std::string& text) {
    // The caller's buffer is 256 bytes; the stack's answers keep one byte spare.
    if (value)
        ZoltpCopyText(static_cast<char*>(value), ZOLTP_PARAM_TEXT_SIZE - 1, text);
    return 1;
}

int AnswerIntValue(void* value, int32_t number) {
    if (value)
        *static_cast<int32_t*>(value) = number;
    return 1;
}
