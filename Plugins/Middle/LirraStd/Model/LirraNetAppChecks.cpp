#include "LirraNetAppChecks.h"

#include "LirraNetApp.h"
#include "LirraStdResourceTable.h"
#include "LirraValueCheck.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <cctype>
#include <set>

std::string NetAppText(unsigned id, const std::vector<std::string>& values) {
    // From the plug-in's own texts: those of its language library when one is in use.
    CZoltpModuleResource resources;
    return ZoltpFormatText(ZoltpLoadString(id), values);
}

std::string NetAppObject(const CLirraNetApp& app) {
    return "NetApplication " + app.name();
}

std::string NetAppLine(const std::string& object, const std::vector<ZoltKeyValue>& keys, unsigned id,
                       const std::vector<std::string>& values) {
    return LirraLine(object, keys, NetAppText(id, values));
}

void AddSslMessage(const CLirraNetApp& app, const char* key, bool ssl, const CLirraNetAppList& list,
                   std::vector<std::string>& errors) {
    if (ssl && list.IsSslInstalledButOff())
        errors.push_back(
            NetAppLine(NetAppObject(app), {{key, "true"}}, IDS_LIRRA_APP_NEEDS_SSL, {app.name()}));
}

void AddFileSystemMessage(const CLirraNetApp& app, unsigned id, const CLirraNetAppList& list,
                          std::vector<std::string>& errors) {
    if (!list.IsFileSystemUsed())
        errors.push_back(NetAppLine(NetAppObject(app), {}, id));
}

bool IsMacAddressText(const std::string& text) {
    if (text.size() != 17)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool separator = i % 3 == 2;
        if (separator ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

namespace {

bool IsRunCharacter(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 0x80 && (std::isalnum(u) || c == '-');
}

} // namespace

// Worked out position by position rather than with a backtracking regular
// expression: a long text of letters can be cut into runs in more ways than
// any matcher can try.
bool IsServerAddressPattern(const std::string& text) {
    constexpr size_t kRunMax = 63;
    const size_t n = text.size();
    // one[i]: text[0, i) is one run; more[i]: two or more runs joined by single characters.
    std::vector<char> one(n + 1, 0), more(n + 1, 0);
    for (size_t end = 1; end <= n; ++end) {
        for (size_t length = 1; length <= kRunMax && length <= end; ++length) {
            const size_t start = end - length;
            if (!IsRunCharacter(text[start]))
                break;
            if (start == 0)
                one[end] = 1;
            else if (start >= 2 && (one[start - 1] || more[start - 1]))
                more[end] = 1;
        }
    }
    return more[n] != 0;
}
