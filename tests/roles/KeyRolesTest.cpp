// Every key a generator script reads, over both samples, the generation
// fixtures and the bench projects, has a C role declared by the plug-in that
// answers it, and every value handed to a script is what its role takes.
// The keys are found by running the scripts, not by a list: a script that
// starts reading a new key fails this test until the key has its role.

#include "RoleSupport.h"

namespace {

class KeyRoles : public ProgramFolderTest {};

TEST_F(KeyRoles, EveryKeyAScriptReadsHasARoleAndEveryValueHandedFitsIt) {
    KeyRecord all;
    const std::vector<RoleProject> projects = RoleProjects();
    for (size_t i = 0; i < projects.size(); ++i) {
        const RoleProject& project = projects[i];
        const std::string folder = work + "/" + std::to_string(i);
        const std::string record = folder + ".keys";
        if (project.quietCpu)
            QuietCpu(bin);
        const std::string path = project.make(folder);
        environment = "KUVO_RECORD_KEYS='" + record + "' ";
        const int status = Run(path, folder + "/out");
        // Whatever the run ends with, the scripts it ran have read their keys.
        EXPECT_TRUE(status == 0 || status == 1 || status == 3) << project.name << ": " << status << "\n"
                                                               << errors;
        const KeyRecord one = ReadKeyRecord(record);
        for (const std::string& key : one.unroled)
            ADD_FAILURE() << project.name << ": a script reads " << key << ", which has no C role";
        for (const std::string& line : one.bad)
            ADD_FAILURE() << project.name
                          << ": a value handed to a script is not what its role takes: " << line;
        all.Merge(one);
    }
    // The runs read the kernel's, the CPU's and the stack's settings.
    EXPECT_GT(all.roles.size(), 300u);
    for (const char* key : {"CFG_TASK", "CFG_TSKEXINF", "CFG_INISTK", "CFG_UARTID", "CFG_LIRRA_SOCPORT"})
        EXPECT_TRUE(all.roles.count(key)) << key << " was not read with a role";
    // A key is read in one role wherever it is read.
    for (const auto& [key, roles] : all.roles)
        EXPECT_EQ(roles.size(), 1u) << key << " is read in " << roles.size() << " roles";
}

} // namespace
