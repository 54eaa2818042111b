#pragma once

// An output folder that already holds an older file of every name a
// generation writes, for the runs that must write nothing.

#include "GenerationSupport.h"

#include <chrono>
#include <set>

#include <unistd.h>

// Every file a generation of the network sample and of the project of every
// application writes, found once per installation with the program folder
// bin and kept beside the tests' work.
inline std::set<std::string> GeneratedNames(const std::string& bin) {
    const std::string manifest = ReadFile(std::string(KUVO_BIN_DIR) + "/KuvoConfigurator.manifest");
    const std::string list = std::string(KUVO_TEST_WORK_DIR) + "/generated-names-" +
                             std::to_string(std::hash<std::string>{}(manifest));
    if (!fs::exists(list)) {
        const std::string sample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc";
        const std::string apps = std::string(KUVO_SOURCE_DIR) + "/tests/generation/data/apps/KuvoProject.tvc";
        const std::string work = list + "-" + std::to_string(::getpid());
        std::string names;
        for (const std::string& project : {sample, apps}) {
            fs::remove_all(work);
            fs::create_directories(work);
            EXPECT_EQ(Platform::RunShellCommand(bin,
                                                "LC_ALL=C ./Configurator -f '" + project + "' -o '" + work +
                                                    "' > /dev/null 2>&1",
                                                0),
                      0)
                << project;
            for (const std::string& name : FileNames(work))
                names += name + "\n";
        }
        fs::remove_all(work);
        // Another process may have put its list in place first: the same list.
        WriteFile(work + ".txt", names);
        fs::rename(work + ".txt", list);
    }
    std::set<std::string> names;
    const std::string text = ReadFile(list);
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        names.insert(text.substr(at, end - at));
    return names;
}

// The older files, each with its name in it and a time a year back.
class COlderFiles {
public:
    COlderFiles(const std::string& bin, const std::string& out)
        : m_out(out), m_names(GeneratedNames(bin)),
          m_time(fs::file_time_type::clock::now() - std::chrono::hours(24 * 365)) {
        EXPECT_GT(m_names.size(), 60u);
        fs::create_directories(out);
        for (const std::string& name : m_names) {
            WriteFile(out + "/" + name, Text(name));
            fs::last_write_time(out + "/" + name, m_time);
        }
    }

    // The older files as they were, and no other.
    void ExpectUntouched() const {
        const std::vector<std::string> files = FileNames(m_out);
        EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), m_names);
        for (const std::string& name : m_names) {
            EXPECT_EQ(ReadFile(m_out + "/" + name), Text(name)) << name;
            EXPECT_TRUE(fs::last_write_time(m_out + "/" + name) == m_time) << name;
        }
    }

private:
    static std::string Text(const std::string& name) { return "older " + name + "\n"; }

    std::string m_out;
    std::set<std::string> m_names;
    fs::file_time_type m_time;
};
