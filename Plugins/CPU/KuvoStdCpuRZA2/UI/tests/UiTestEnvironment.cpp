#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include <gtest/gtest.h>

// The plug-in's resources are registered as its start registers them (the
// window tests' support brings the window system up).
namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override { RegisterPluginResources(); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace
