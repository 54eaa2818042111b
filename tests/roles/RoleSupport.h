#pragma once

// The projects the role tests run: both samples, the generation fixtures and
// the bench projects, each laid out in a folder of the test's own with the
// files it names beside it.

#include "KeyRecord.h"

#include "Encoding/Babel.h"
#include "Platform/Process.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

struct RoleProject {
    std::string name;
    // Writes the project into folder and answers its path.
    std::function<std::string(const std::string& folder)> make;
    // A fixture of the kernel alone: run with a CPU plug-in that generates nothing.
    bool quietCpu = false;
};

// The CPU plug-in's description with nothing to generate and nothing to
// check, as the kernel's fixtures are run with.
inline void QuietCpu(const std::string& bin) {
    WriteFile(bin + "/Standard/CPU/RZA2/RZA2M.dexml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings>\n  <Identity fileversion=\"100\"/>\n"
              "  <SourceGeneration>\n    <Common/>\n  </SourceGeneration>\n</Settings>\n");
}

inline std::string CopySample(const std::string& sample, const std::string& folder) {
    fs::create_directories(folder);
    fs::copy(std::string(KUVO_SOURCE_DIR) + "/samples/" + sample, folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return folder + "/KuvoProject.tvc";
}

// A fixture of the generation tests: UTF-8 in the sources, code page 932 as
// the program writes project files.
inline std::string CopyFixture(const std::string& relative, const std::string& folder) {
    fs::create_directories(folder);
    const std::string path = folder + "/" + fs::path(relative).filename().string();
    WriteFile(path,
              babel::utf8_to_sjis_cp932(ReadFile(std::string(KUVO_GENERATION_DATA_DIR) + "/" + relative)));
    return path;
}

// The project with every application on, saved by the program (code page
// 932), naming the network sample's page and certificate by their place in
// the sources: named from wherever the copy lies.
inline std::string CopyApplications(const std::string& folder) {
    fs::create_directories(folder);
    std::string text = ReadFile(std::string(KUVO_GENERATION_DATA_DIR) + "/apps/KuvoProject.tvc");
    ReplaceAll(text, "../../../../samples/", std::string(KUVO_SOURCE_DIR) + "/samples/");
    WriteFile(folder + "/KuvoProject.tvc", text);
    return folder + "/KuvoProject.tvc";
}

// A bench project (bench/make-project.sh with arguments), with the network
// sample's files beside it.
inline std::string MakeBenchProject(const std::string& arguments, const std::string& folder) {
    CopySample("RZA2M-Net", folder);
    const std::string path = folder + "/KuvoProject.tvc";
    const std::string command = "bash '" + std::string(KUVO_SOURCE_DIR) + "/bench/make-project.sh' " +
                                arguments + " > '" + path + ".new' && mv '" + path + ".new' '" + path + "'";
    EXPECT_EQ(Platform::RunShellCommand(folder, command, 0), 0) << command;
    return path;
}

inline std::vector<RoleProject> RoleProjects() {
    std::vector<RoleProject> projects = {
        {"kernel sample", [](const std::string& f) { return CopySample("RZA2M", f); }},
        {"network sample", [](const std::string& f) { return CopySample("RZA2M-Net", f); }},
        {"every application", [](const std::string& f) { return CopyApplications(f); }},
    };
    for (const char* fixture : {"cases.tvc", "empty.tvc", "idnames.tvc", "invalid.tvc", "memory.tvc",
                                "nogeneral.tvc", "objects.tvc", "plain.tvc"})
        projects.push_back(
            {std::string("fixture ") + fixture,
             [fixture](const std::string& f) { return CopyFixture(std::string("projects/") + fixture, f); },
             true});
    for (const char* bench : {"300", "net sockets 40", "net contents 40", "net commands 40", "net users 40",
                              "net communities 40"})
        projects.push_back({std::string("bench ") + bench,
                            [bench](const std::string& f) { return MakeBenchProject(bench, f); }});
    // The kernel's fixtures last: they change the installation.
    std::stable_partition(projects.begin(), projects.end(), [](const RoleProject& p) { return !p.quietCpu; });
    return projects;
}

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
