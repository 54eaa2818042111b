#pragma once

// A key a plug-in answers, as the generators and the other plug-ins ask it,
// with the role its value has in the C the generators write. Every key
// states its role, or says that no generator writes it as C: there is no
// role by default.

#include "PluginFramework/ZoltCRole.h"

struct ZoltAnswerKey {
    const char* key;
    ZoltCRole role;
    // Whether a generator writes the value as C (role holds only then).
    bool written;

    constexpr ZoltAnswerKey(const char* key, ZoltCRole role) : key(key), role(role), written(true) {}
    // A key no generator writes as C: a name a comment shows, a request.
    static constexpr ZoltAnswerKey Unwritten(const char* key) { return ZoltAnswerKey(key); }

private:
    constexpr explicit ZoltAnswerKey(const char* key) : key(key), role(), written(false) {}
};
