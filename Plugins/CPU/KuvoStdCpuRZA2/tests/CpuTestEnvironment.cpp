#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include <gtest/gtest.h>

// The plug-in's texts come from its module resources, registered as its start
// registers them: also for tests that use a document alone.
namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override { RegisterPluginResources(); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace
