#include "LirraStdResourceTable.h"

#include <gtest/gtest.h>

// The stack's texts come from its module resources, registered as the
// plug-in's start will register them.
namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override { LirraStdRegisterResources(); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace
