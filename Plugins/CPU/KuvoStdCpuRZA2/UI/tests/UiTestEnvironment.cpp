#include "Plugins/CPU/KuvoStdCpuRZA2/PluginResourceTable.h"

#include "Platform/testsupport/GuiTest.h"

// The window system comes up once, offscreen, before the first test; the
// plug-in's resources are registered as its start registers them.
namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        Platform::Test::EnsureWindowSystem();
        RegisterPluginResources();
    }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace
