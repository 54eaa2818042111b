#include "Platform/testsupport/GuiTest.h"

// Compiled into every test program that links the window tests' support:
// the window system comes up once, offscreen, before the first test.
namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override { Platform::Test::EnsureWindowSystem(); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace
