#include "LirraHost.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpDocument.h"

LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam) {
    CZoltpApp* app = GetPluginApp();
    return app ? app->SendHostMessage(message, wParam, lParam) : 0;
}

namespace {

IKernelObjectSink* g_sink = nullptr;

LRESULT Ask(int kind, ZoltpParamRequest& request) {
    return SendToHost(UM_GET_PLUGIN_VALUE, WPARAM(kind), reinterpret_cast<LPARAM>(&request));
}

} // namespace

bool AskInteger(int kind, const char* key, int index, int& value, bool asPlugin) {
    int answer = value;
    ZoltpParamRequest request{
        key, ZOLTP_VALUE_INT, index, ZOLTP_MODE_QUERY, &answer, asPlugin ? GetPluginApp() : nullptr};
    if (Ask(kind, request) != 1)
        return false;
    value = answer;
    return true;
}

bool AskText(int kind, const char* key, int index, std::string& text, bool asPlugin) {
    char buffer[ZOLTP_PARAM_TEXT_SIZE] = {};
    ZoltpParamRequest request{
        key, ZOLTP_VALUE_TEXT, index, ZOLTP_MODE_QUERY, buffer, asPlugin ? GetPluginApp() : nullptr};
    if (Ask(kind, request) != 1)
        return false;
    // An answer without its terminator is cut at the buffer's end.
    buffer[ZOLTP_PARAM_TEXT_SIZE - 1] = '\0';
    text = buffer;
    return true;
}

LRESULT SetValue(int kind, const char* key, int index, intptr_t value, bool asPlugin) {
    // Collecting what the settings call for changes nothing in the other plug-ins.
    if (g_sink)
        return 0;
    ZoltpParamRequest request{key,
                              ZOLTP_VALUE_INT,
                              index,
                              ZOLTP_MODE_SET,
                              reinterpret_cast<void*>(value),
                              asPlugin ? GetPluginApp() : nullptr};
    return Ask(kind, request);
}

void SendKernelObject(UINT message, WPARAM kindWord, const Kernel::CZoltKernelObjBase& object) {
    if (g_sink)
        g_sink->Take(message, kindWord, object);
    else
        SendToHost(message, kindWord, reinterpret_cast<LPARAM>(&object));
}

void SendKernelObjectInPlace(WPARAM kindWord, const Kernel::CZoltKernelObjBase& object) {
    SendKernelObject(UM_ADD_KERNEL_OBJECT, kindWord, object);
    SendKernelObject(UM_UPDATE_KERNEL_OBJECT, kindWord, object);
}

CKernelObjectSinkScope::CKernelObjectSinkScope(IKernelObjectSink* sink) : m_previous(g_sink) {
    g_sink = sink;
}

CKernelObjectSinkScope::~CKernelObjectSinkScope() {
    g_sink = m_previous;
}

bool IsKernelObjectSinkSet() {
    return g_sink != nullptr;
}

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
