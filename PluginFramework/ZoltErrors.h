#pragma once

#include <string>
#include <utility>
#include <vector>

// What reading or writing a project section or a description has to tell
// the user: one text per message, in the order they arose. Readers and
// writers add to it and never show it; the plug-in's entry that answers the
// host's call shows it (ZoltpShowErrors), so each message appears once.
using ZoltErrors = std::vector<std::string>;

// text as one more message; an empty text is none.
inline void ZoltAddError(ZoltErrors& errors, std::string text) {
    if (!text.empty())
        errors.push_back(std::move(text));
}
