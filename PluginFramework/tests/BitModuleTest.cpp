/*
 * Runs small Lua scripts through the script engine and checks what the bit module hands back:
 * numbers wrapped to signed 32 bits, the wording and place of argument errors, and the module
 * being one table whether reached as a global or by require. A script leaves its outcome in a
 * global, which the test then reads from the engine's Lua state. The last test needs no engine and
 * calls the C++ conversions directly.
 */
#include "PluginFramework/BitModule.h"
#include "PluginFramework/ZoltScriptEngine.h"

#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct BitCase {
    const char* expression;
    double expected;
};

// GoogleTest builds a new fixture for each test, so each gets its own engine and no global set by
// one test is seen in another.
class BitModuleTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use the Lua state
    // without checking the engine again.
    void SetUp() override { ASSERT_TRUE(m_engine.Initialize(nullptr)); }
    CZoltScriptEngine m_engine;
};

// Counts are masked, not clamped: 257 keeps 1 in its low eight bits, so rshift(8, 257) gives 4,
// and -252 keeps 4, so rshift(16, -252) gives 1. A count of -1 becomes 255 there and clears the
// value, while lshift keeps five bits and shifts by 31.
TEST_F(BitModuleTest, OperationsGiveSigned32BitResults) {
    const BitCase cases[] = {
        // bringing a number into the signed 32-bit range
        {"bit.cast(2^32 + 5)", 5},
        {"bit.cast(2^31)", -2147483648.0},
        {"bit.cast(2^31 - 1)", 2147483647},
        {"bit.cast(-2^31)", -2147483648.0},
        {"bit.cast(-2^31 - 1)", 2147483647},
        {"bit.cast(4294967295)", -1},
        {"bit.cast(-(2^32) - 1)", -1},
        {"bit.cast(1.9)", 1},
        {"bit.cast(-1.9)", -1},
        {"bit.cast(2^31 - 0.5)", 2147483647},
        {"bit.cast('12')", 12},
        {"bit.cast(0/0)", 0},
        {"bit.cast(1/0)", 0},
        // bitwise operations, one or more arguments
        {"bit.bnot(0)", -1},
        {"bit.bnot(-1)", 0},
        {"bit.bnot(2^32)", -1},
        {"bit.band(0xFFFFFFFF, 1)", 1},
        {"bit.band(5)", 5},
        {"bit.band(0xF0, 0x3C, 0x1F)", 0x10},
        {"bit.bor(1, 2, 4)", 7},
        {"bit.bor(0x80000000, 0)", -2147483648.0},
        {"bit.bxor(0xFF, 0x0F)", 0xF0},
        {"bit.bxor(1, 1, 1)", 1},
        // left shift: low five bits of the count
        {"bit.lshift(1, 32)", 1},
        {"bit.lshift(1, 31)", -2147483648.0},
        {"bit.lshift(1, 33)", 2},
        {"bit.lshift(1, -1)", -2147483648.0},
        {"bit.lshift(3, 30)", -1073741824},
        // logical right shift: low eight bits of the count, 32 and more clear
        {"bit.rshift(-1, 28)", 15},
        {"bit.rshift(1, 32)", 0},
        {"bit.rshift(8, 257)", 4},
        {"bit.rshift(-1, 0)", -1},
        {"bit.rshift(-1, 255)", 0},
        {"bit.rshift(-1, 256)", -1},
        {"bit.rshift(0x80000000, 31)", 1},
        {"bit.rshift(16, -252)", 1},
        {"bit.rshift(8, -1)", 0},
        {"bit.rshift(8, 2.9)", 2},
        {"bit.rshift(8, -0.5)", 8},
        {"bit.rshift(5, 2^63)", 5},
        {"bit.rshift(5, 1/0)", 5},
        // arithmetic right shift: low five bits, the sign comes in
        {"bit.arshift(-16, 2)", -4},
        {"bit.arshift(-1, 31)", -1},
        {"bit.arshift(0x80000000, 4)", -134217728},
        {"bit.arshift(16, 33)", 8},
        {"bit.arshift(-16, 34)", -4},
        {"bit.arshift(0x7FFFFFFF, 30)", 1},
        // the module's field
        {"bit.bits", 32},
    };
    for (const BitCase& c : cases) {
        const std::string error =
            scripttest::Run(m_engine, std::string("result = ") + c.expression, "bit_case.lua");
        // The cases share one engine, so after a failed script "result" would still hold the
        // previous case's number; stopping here avoids comparing that.
        ASSERT_EQ(error, "") << c.expression;
        EXPECT_EQ(scripttest::GlobalNumber(m_engine.GetLuaState(), "result"), c.expected) << c.expression;
    }
}

// An absent argument is reported as "no value" and an explicit nil as "nil". The strings used are
// not numeric, because one such as '12' is accepted as a number.
TEST_F(BitModuleTest, MissingOrNonNumericArgumentsRaiseArgumentErrors) {
    const struct {
        const char* call;
        const char* message;
    } cases[] = {
        {"bit.cast()", "bad argument #1 to 'cast' (number expected, got no value)"},
        {"bit.cast('x')", "bad argument #1 to 'cast' (number expected, got string)"},
        {"bit.bnot(nil)", "bad argument #1 to 'bnot' (number expected, got nil)"},
        {"bit.band()", "bad argument #1 to 'band' (number expected, got no value)"},
        {"bit.bor(1, {})", "bad argument #2 to 'bor' (number expected, got table)"},
        {"bit.bxor(1, 2, true)", "bad argument #3 to 'bxor' (number expected, got boolean)"},
        {"bit.lshift(1)", "bad argument #2 to 'lshift' (number expected, got no value)"},
        {"bit.rshift('a', 1)", "bad argument #1 to 'rshift' (number expected, got string)"},
        {"bit.arshift(1, 'b')", "bad argument #2 to 'arshift' (number expected, got string)"},
    };
    for (const auto& c : cases) {
        const std::string error =
            scripttest::Run(m_engine, std::string("local unused = 1\nresult = ") + c.call, "bit_error.lua");
        EXPECT_NE(error.find("bit_error.lua:2: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(BitModuleTest, ModuleIsGlobalAndLoaded) {
    EXPECT_EQ(scripttest::Run(m_engine, "same = require('bit') == bit"), "");
    // The type is checked first because a global that was never set is nil, which lua_toboolean
    // would also turn into false.
    EXPECT_EQ(scripttest::GlobalType(m_engine.GetLuaState(), "same"), "boolean");
    lua_State* L = m_engine.GetLuaState();
    lua_getglobal(L, "same");
    EXPECT_TRUE(lua_toboolean(L, -1));
    lua_pop(L, 1);
}

TEST(BitConversionTest, ShiftCountCutsTowardZero) {
    EXPECT_EQ(ZoltBit::ToShiftCount(2.9), 2);
    EXPECT_EQ(ZoltBit::ToShiftCount(-2.9), -2);
    EXPECT_EQ(ZoltBit::ToShiftCount(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ZoltBit::ToShiftCount(std::nan("")), 0);
    // Multiples of 2^32 fall away, so -3 * 2^32 + 7 leaves 7.
    EXPECT_EQ(ZoltBit::ToBits(-4294967296.0 * 3 + 7), 7);
}

} // namespace
