#include "Platform/testsupport/GuiTest.h"

// The window system comes up once, offscreen, before the first test.
namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override { Platform::Test::EnsureWindowSystem(); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace
