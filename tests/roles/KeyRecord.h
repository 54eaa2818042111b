#pragma once

// The record of the keys a run's scripts read (KUVO_RECORD_KEYS), taken
// apart: which role each key was read in, which keys were read without one,
// and the values handed to a script that their role does not take.

#include "GenerationSupport.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

struct KeyRecord {
    std::map<std::string, std::set<std::string>> roles;  // key -> the roles it was read in
    std::set<std::string> unroled;                       // keys read without a role
    std::vector<std::string> bad;                        // "bad" lines, as written
    std::map<std::string, std::set<std::string>> handed; // key -> the values handed to scripts, as shown
    size_t reads = 0;

    void Merge(const KeyRecord& other) {
        for (const auto& [key, set] : other.roles)
            roles[key].insert(set.begin(), set.end());
        unroled.insert(other.unroled.begin(), other.unroled.end());
        bad.insert(bad.end(), other.bad.begin(), other.bad.end());
        for (const auto& [key, set] : other.handed)
            handed[key].insert(set.begin(), set.end());
        reads += other.reads;
    }
};

inline std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

// A query is declared when a role line of its key lies between its read and
// its done (queries nest: a plug-in may ask another while it answers).
inline KeyRecord ReadKeyRecord(const std::string& path) {
    KeyRecord record;
    struct Open {
        std::string key;
        bool declared = false;
    };
    std::vector<Open> open;
    std::istringstream lines(ReadFile(path));
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() < 2)
            continue;
        const std::string& kind = f[0];
        const std::string& key = f[1];
        if (kind == "read") {
            open.push_back({key});
            ++record.reads;
        } else if (kind == "role" && f.size() >= 3) {
            for (auto it = open.rbegin(); it != open.rend(); ++it)
                if (it->key == key) {
                    it->declared = true;
                    record.roles[key].insert(f[2]);
                    break;
                }
        } else if (kind == "done") {
            for (auto it = open.rbegin(); it != open.rend(); ++it)
                if (it->key == key) {
                    if (!it->declared)
                        record.unroled.insert(key);
                    open.erase(std::next(it).base());
                    break;
                }
        } else if (kind == "field" && f.size() >= 3) {
            ++record.reads;
            if (f[2] == "-")
                record.unroled.insert(key);
            else
                record.roles[key].insert(f[2]);
        } else if (kind == "hand" && f.size() >= 4) {
            record.handed[key].insert(f[3]);
        } else if (kind == "bad") {
            record.bad.push_back(line);
        }
    }
    for (const Open& left : open)
        if (!left.declared)
            record.unroled.insert(left.key);
    return record;
}
