#pragma once

#include <string>
#include <vector>

class CPluginBase;

// What a project is made from: filled by the new-project wizard or by the
// project file's header.
struct ProjectSetup {
    int profile = 0;
    std::string vendor;
    std::string chipName;
    std::string target;
    CPluginBase* cpuPlugin = nullptr; // not owned
    std::vector<CPluginBase*> addOns; // not owned, in choice order
};
