// Every stored key a script reads, given a hostile value: the run ends with
// status 1 and a line naming the key, writing nothing over the output folder
// that holds an older file of every name; or the key takes the value, and the
// run generates sources that compile for the host and the Cortex-A9 and hold
// the value. The keys and their roles come from the record of a run of the
// unchanged project (KUVO_RECORD_KEYS): every key found, not a list.

#include "RoleSupport.h"

#include <regex>

namespace {

// The values every key meets; kUsedElsewhere stands for an ID name another
// object of the project has.
const char* const kUsedElsewhere = "(an ID name used elsewhere)";
const struct {
    const char* label;
    const char* text;
} kValues[] = {
    {"empty", ""},
    {"a blank", " "},
    {"digits then letters", "12abc"},
    {"two words", "a b"},
    {"a trigraph", "?\?/"},
    {"a quote", "\""},
    {"a backslash", "\\"},
    {"a newline and a directive", "x\n#error injected"},
    {"full-width digits", "\x82\x4f\x82\x50"}, // 0 and 1 in code page 932
    {"2 to the 31st", "2147483648"},
    {"2 to the 63rd", "9223372036854775808"},
    {"a keyword", "int"},
    {"an ID name used elsewhere", kUsedElsewhere},
};

// The keys the error lines name: the key at fault ("<key> = \"") and the
// other object's key a line about two objects names ("(<key>)").
std::set<std::string> NamedKeys(const std::string& errors, const std::map<std::string, std::string>& values) {
    std::set<std::string> named;
    for (const auto& [key, value] : values)
        if (errors.find(" " + key + " = \"") != std::string::npos ||
            errors.find("(" + key + ")") != std::string::npos)
            named.insert(key);
    return named;
}

// A text as a C string literal holds it (the generators' writer): what a
// string-role value must be found as in the sources.
std::string CLiteralBody(const std::string& text) {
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
std::string Shown(const std::string& text) {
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

struct HostileCase {
    size_t project; // of RoleProjects(), the first three
    size_t value;   // of kValues
};

const char* const kProjectNames[] = {"KernelSample", "NetworkSample", "EveryApplication"};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << kProjectNames[c.project] << ", " << kValues[c.value].label;
}

class HostileValues : public ProgramFolderTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileValues, RefusedNamingTheKeyOrCompiledHoldingIt) {
    const RoleProject project = RoleProjects()[GetParam().project];
    const std::string value = kValues[GetParam().value].text;

    // The unchanged project: its keys and their roles, and the files it generates.
    const std::string base = work + "/base";
    const std::string path = project.make(base);
    environment = "KUVO_RECORD_KEYS='" + work + "/base.keys' ";
    ASSERT_EQ(Run(path, base + "/out"), 0) << errors;
    environment.clear();
    const KeyRecord record = ReadKeyRecord(work + "/base.keys");
    const std::string original = ReadFile(path);

    // Every key the project stores, its place, and an ID name of another object.
    std::map<std::string, Where> places;
    std::map<std::string, std::string> roles, held;
    std::vector<std::string> ids;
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
        if (roles[key] == "id")
            ids.push_back(held[key]);
    }
    ASSERT_GT(places.size(), 20u) << "the project stores few of the keys its scripts read";
    std::map<std::string, std::string> values;
    for (const auto& [key, where] : places) {
        if (value != kUsedElsewhere) {
            values[key] = value;
            continue;
        }
        for (const std::string& id : ids)
            if (id != held[key]) {
                values[key] = id;
                break;
            }
    }

    // Every key at once, over an older file of every name.
    std::map<std::string, std::string> accepted = values;
    const std::string project1 = work + "/all/KuvoProject.tvc";
    project.make(work + "/all");
    WriteFile(project1, WithValues(original, places, values));
    const std::string older = work + "/all/out";
    fs::copy(base + "/out", older, fs::copy_options::recursive);
    const int status = Run(project1, older);
    ASSERT_TRUE(status == 0 || status == 1) << "status " << status << "\n" << errors;
    if (status == 1)
        for (const std::string& key : NamedKeys(errors, values))
            accepted.erase(key);

    // What no line named, alone: the values a line named in one run are
    // refused; what is left must generate, compile and be found in the sources.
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
            const std::set<std::string> named = NamedKeys(errors, accepted);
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
                role.find("file") != std::string::npos || text.find_first_not_of(" ") == std::string::npos)
                continue;
            const auto values = handed.handed.find(key);
            if (values == handed.handed.end() || !values->second.count(Shown(text)))
                continue;
            const bool found = sources.find(text) != std::string::npos ||
                               sources.find(CLiteralBody(text)) != std::string::npos;
            EXPECT_TRUE(found) << key << " (" << role << ") took \"" << text << "\", which no source holds";
        }
        break;
    }
}

std::vector<HostileCase> Cases() {
    std::vector<HostileCase> cases;
    for (size_t project = 0; project < 3; ++project)
        for (size_t value = 0; value < sizeof kValues / sizeof *kValues; ++value)
            cases.push_back({project, value});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<HostileCase>& info) {
    return std::string(kProjectNames[info.param.project]) + "_Value" + std::to_string(info.param.value);
}

INSTANTIATE_TEST_SUITE_P(Projects, HostileValues, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
