#pragma once

// A project's stored keys given other values: where the project stores a
// key, the project with values put there, and the keys a run's error lines
// name.

#include "KeyRecord.h"
#include "RoleSupport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

struct Where {
    size_t begin = 0; // the value's place in the project's text
    size_t end = 0;
    bool attribute = false;
};

// The first place the project stores key: an element's text or an attribute.
inline bool FindStored(const std::string& text, const std::string& key, Where& where) {
    const size_t element = text.find("<" + key + ">");
    const size_t empty = text.find("<" + key + "/>");
    const size_t attribute = text.find(" " + key + "=\"");
    size_t first = std::min({element, empty, attribute});
    if (first == std::string::npos)
        return false;
    if (first == element) {
        where.begin = element + key.size() + 2;
        where.end = text.find("</" + key + ">", where.begin);
        return where.end != std::string::npos;
    }
    if (first == empty) {
        // Written out as an element with text in place of the empty one.
        where.begin = empty;
        where.end = empty + key.size() + 3;
        return true;
    }
    where.attribute = true;
    where.begin = attribute + key.size() + 3;
    where.end = text.find('"', where.begin);
    return where.end != std::string::npos;
}

// The project with each key's first stored value replaced (from the end, so
// that the places found in the original stay right).
inline std::string WithValues(const std::string& original, const std::map<std::string, Where>& places,
                              const std::map<std::string, std::string>& values) {
    std::vector<std::pair<Where, std::string>> edits;
    for (const auto& [key, value] : values) {
        const Where& where = places.at(key);
        const std::string stored = XmlEscaped(value, where.attribute);
        edits.push_back({where, where.end - where.begin == key.size() + 3 && original[where.begin] == '<'
                                    ? "<" + key + ">" + stored + "</" + key + ">"
                                    : stored});
    }
    std::sort(edits.begin(), edits.end(),
              [](const auto& a, const auto& b) { return a.first.begin > b.first.begin; });
    std::string text = original;
    for (const auto& [where, stored] : edits)
        text.replace(where.begin, where.end - where.begin, stored);
    return text;
}

// The keys the error lines name: the key at fault ("<key> = \"") and the
// other object's key a line about two objects names ("(<key>)").
inline std::set<std::string> NamedKeys(const std::string& errors,
                                       const std::map<std::string, std::string>& values) {
    std::set<std::string> named;
    for (const auto& [key, value] : values)
        if (errors.find(" " + key + " = \"") != std::string::npos ||
            errors.find("(" + key + ")") != std::string::npos)
            named.insert(key);
    return named;
}

// A text as a C string literal holds it (the generators' writer): what a
// string-role value must be found as in the sources.
inline std::string CLiteralBody(const std::string& text) {
    std::string body;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\')
            body += std::string("\\") + char(c);
        else if (c < 0x20 || c >= 0x7F) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            body += octal;
        } else if (c == '?' && i > 0 && text[i - 1] == '?')
            body += "\\?";
        else
            body += char(c);
    }
    return body;
}

// A value as the record shows it: control characters escaped.
inline std::string Shown(const std::string& text) {
    std::string shown;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else if (u < 0x20 || u == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
            shown += escaped;
        } else
            shown += c;
    }
    return shown;
}

// A project whose stored keys are given other values: the run of the
// unchanged project records its keys, their roles and places; then the
// values either end the run with status 1 and a line naming their keys,
// writing nothing, or generate sources that compile for the host and the
// Cortex-A9 and hold them.
class KeySweepTest : public ProgramFolderTest {
protected:
    // The unchanged project's run: every key it stores that a script reads,
    // with its place, its role (the first) and its value.
    void RecordKeys(const RoleProject& project) {
        const std::string base = work + "/base";
        const std::string path = project.make(base);
        environment = "KUVO_RECORD_KEYS='" + work + "/base.keys' ";
        ASSERT_EQ(Run(path, base + "/out"), 0) << errors;
        environment.clear();
        baseOut = base + "/out";
        const KeyRecord record = ReadKeyRecord(work + "/base.keys");
        original = ReadFile(path);
        // A key read without a role is tried too (the record's own test fails for it).
        std::map<std::string, std::set<std::string>> read = record.roles;
        for (const std::string& key : record.unroled)
            read[key].insert("-");
        for (const auto& [key, set] : read) {
            Where where;
            if (!FindStored(original, key, where))
                continue;
            places[key] = where;
            roles[key] = *set.begin();
            held[key] = where.end - where.begin == key.size() + 3 && original[where.begin] == '<'
                            ? std::string()
                            : original.substr(where.begin, where.end - where.begin);
        }
        ASSERT_GT(places.size(), 20u) << "the project stores few of the keys its scripts read";
    }

    // Every key of values at once, over an older file of every name; then
    // what no line named, alone, until a run ends 0.
    // references: a line that names the value a key held before (the
    // references to the object it named), or names the key beside its new
    // value in its text, names the key too.
    void ExpectRefusedOrCompiled(const RoleProject& project, const std::map<std::string, std::string>& values,
                                 bool references = false) {
        const auto namedKeys = [&](const std::map<std::string, std::string>& tried) {
            std::set<std::string> named = NamedKeys(errors, tried);
            if (!references)
                return named;
            std::istringstream lines(errors);
            for (std::string line; std::getline(lines, line);)
                for (const auto& [key, value] : tried)
                    if ((!held[key].empty() && line.find(" = \"" + held[key] + "\"") != std::string::npos) ||
                        (line.find(key) != std::string::npos &&
                         line.find("\"" + value + "\"") != std::string::npos))
                        named.insert(key);
            return named;
        };
        std::map<std::string, std::string> accepted = values;
        const std::string project1 = work + "/all/KuvoProject.tvc";
        project.make(work + "/all");
        WriteFile(project1, WithValues(original, places, values));
        const std::string older = work + "/all/out";
        fs::copy(baseOut, older, fs::copy_options::recursive);
        const int status = Run(project1, older);
        ASSERT_TRUE(status == 0 || status == 1) << "status " << status << "\n" << errors;
        if (status == 1)
            for (const std::string& key : namedKeys(values))
                accepted.erase(key);

        // The values a line named in one run are refused; what is left must
        // generate, compile and be found in the sources.
        for (int round = 1; !accepted.empty(); ++round) {
            ASSERT_LE(round, 6) << "no run of the accepted values ends";
            const std::string folder = work + "/accepted" + std::to_string(round);
            project.make(folder);
            WriteFile(folder + "/KuvoProject.tvc", WithValues(original, places, accepted));
            const std::string out = folder + "/out";
            environment = "KUVO_RECORD_KEYS='" + folder + ".keys' ";
            const int alone = Run(folder + "/KuvoProject.tvc", out);
            environment.clear();
            if (alone == 1) {
                const std::set<std::string> named = namedKeys(accepted);
                ASSERT_FALSE(named.empty()) << "status 1 naming none of the values taken:\n" << errors;
                for (const std::string& key : named)
                    accepted.erase(key);
                continue;
            }
            ASSERT_EQ(alone, 0) << errors;
            // A header the project names is the user's: one of that name is there.
            for (const auto& [key, text] : accepted)
                if (roles[key].find("header") != std::string::npos && !text.empty())
                    WriteFile(out + "/" + text, "/* the user's header */\n");
            ExpectSourcesCompileEverywhere(folder, out);
            std::string sources;
            for (const std::string& file : FileNames(out))
                sources += ReadFile(out + "/" + file);
            // A value a script was handed is in the sources (one of a feature that
            // is off, or of an object no script reads, is not handed).
            const KeyRecord handed = ReadKeyRecord(folder + ".keys");
            for (const auto& [key, text] : accepted) {
                const std::string& role = roles[key];
                if (role.find("integer") != std::string::npos || role.find("choice") != std::string::npos ||
                    role.find("file") != std::string::npos ||
                    text.find_first_not_of(" ") == std::string::npos)
                    continue;
                const auto values = handed.handed.find(key);
                if (values == handed.handed.end() || !values->second.count(Shown(text)))
                    continue;
                const bool found = sources.find(text) != std::string::npos ||
                                   sources.find(CLiteralBody(text)) != std::string::npos;
                EXPECT_TRUE(found) << key << " (" << role << ") took \"" << text
                                   << "\", which no source holds";
            }
            break;
        }
    }

    std::string original; // the project's text
    std::string baseOut;  // the files of its run
    std::map<std::string, Where> places;
    std::map<std::string, std::string> roles, held;
};
