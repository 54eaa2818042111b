#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

#include <gtest/gtest.h>

// The kernel's texts come from its module resources, registered as the
// plug-in's start registers them: also for tests that use the document alone.
namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override { KernelStdRegisterResources(); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace
