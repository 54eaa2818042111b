// Every stored key a script reads, given a hostile value: the run ends with
// status 1 and a line naming the key, writing nothing over the output folder
// that holds an older file of every name; or the key takes the value, and the
// run generates sources that compile for the host and the Cortex-A9 and hold
// the value. The keys and their roles come from the record of a run of the
// unchanged project (KUVO_RECORD_KEYS): every key found, not a list.

#include "ProjectEdits.h"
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

struct HostileCase {
    size_t project; // of RoleProjects(), the first three
    size_t value;   // of kValues
};

const char* const kProjectNames[] = {"KernelSample", "NetworkSample", "EveryApplication"};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << kProjectNames[c.project] << ", " << kValues[c.value].label;
}

class HostileValues : public KeySweepTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileValues, RefusedNamingTheKeyOrCompiledHoldingIt) {
    const RoleProject project = RoleProjects()[GetParam().project];
    const std::string value = kValues[GetParam().value].text;
    ASSERT_NO_FATAL_FAILURE(RecordKeys(project));
    // An ID name of another object.
    std::vector<std::string> ids;
    for (const auto& [key, role] : roles)
        if (role == "id")
            ids.push_back(held[key]);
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
    ExpectRefusedOrCompiled(project, values);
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
