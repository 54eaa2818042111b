/*
 * Gives Lua scripts 32-bit bit operations through a table of C functions. Each operand arrives as
 * a Lua number, is folded into 32 bits by ToBits and, except in the arithmetic shift, handled as
 * an unsigned pattern. Shift counts take their own way through ToShiftCount and are then masked.
 * Results go back through PushBits as signed numbers.
 */
#include "PluginFramework/BitModule.h"

#include <lua.hpp>

#include <cmath>

namespace ZoltBit {

int32_t ToBits(double number) {
    if (!std::isfinite(number))
        return 0;
    const double range = 4294967296.0;
    // The remainder lies strictly between -2^32 and 2^32, so one subtraction or addition is enough
    // to reach the signed range: 4294967295 becomes -1.
    double x = std::fmod(number, range);
    if (x > 2147483647.0)
        x -= range;
    // Also brings back a fraction just above the top: 2147483647.5 went down to -2147483648.5
    // above, returns here and is cut to 2147483647.
    if (x < -2147483648.0)
        x += range;
    // Now within [-2^31, 2^31) once the fraction is cut.
    return static_cast<int32_t>(std::trunc(x));
}

int64_t ToShiftCount(double number) {
    const double cut = std::trunc(number);
    // Written as a negated test so that not-a-number, for which both comparisons are false, gives
    // 0 too.
    if (!(cut >= -9223372036854775808.0 && cut < 9223372036854775808.0))
        return 0;
    return static_cast<int64_t>(cut);
}

} // namespace ZoltBit

namespace {

int32_t CheckBits(lua_State* L, int idx) {
    return ZoltBit::ToBits(luaL_checknumber(L, idx));
}

uint32_t CheckPattern(lua_State* L, int idx) {
    return static_cast<uint32_t>(CheckBits(L, idx));
}

int PushBits(lua_State* L, uint32_t pattern) {
    // The step through int32_t makes patterns with the top bit set negative: 0xFFFFFFFF is pushed
    // as -1.
    lua_pushnumber(L, static_cast<lua_Number>(static_cast<int32_t>(pattern)));
    return 1;
}

int Cast(lua_State* L) {
    return PushBits(L, CheckPattern(L, 1));
}

int BitNot(lua_State* L) {
    return PushBits(L, ~CheckPattern(L, 1));
}

int BitAnd(lua_State* L) {
    uint32_t result = CheckPattern(L, 1);
    for (int i = 2, n = lua_gettop(L); i <= n; ++i)
        result &= CheckPattern(L, i);
    return PushBits(L, result);
}

int BitOr(lua_State* L) {
    uint32_t result = CheckPattern(L, 1);
    for (int i = 2, n = lua_gettop(L); i <= n; ++i)
        result |= CheckPattern(L, i);
    return PushBits(L, result);
}

int BitXor(lua_State* L) {
    uint32_t result = CheckPattern(L, 1);
    for (int i = 2, n = lua_gettop(L); i <= n; ++i)
        result ^= CheckPattern(L, i);
    return PushBits(L, result);
}

int64_t CheckCount(lua_State* L, int idx) {
    return ZoltBit::ToShiftCount(luaL_checknumber(L, idx));
}

int LeftShift(lua_State* L) {
    const uint32_t pattern = CheckPattern(L, 1);
    // The count wraps at 32: 33 shifts by 1, and -1 shifts by 31.
    const unsigned count = static_cast<unsigned>(CheckCount(L, 2) & 31);
    return PushBits(L, pattern << count);
}

// Unlike the other shifts, the count keeps eight bits: 32 to 255 clear the value.
int RightShift(lua_State* L) {
    const uint32_t pattern = CheckPattern(L, 1);
    const unsigned count = static_cast<unsigned>(CheckCount(L, 2) & 0xFF);
    // Shifting a 32-bit value by 32 or more is undefined in C++, hence the explicit 0; a count of
    // -1 is 255 here and clears the value.
    return PushBits(L, count >= 32 ? 0u : pattern >> count);
}

int ArithmeticRightShift(lua_State* L) {
    const int32_t value = CheckBits(L, 1);
    const unsigned count = static_cast<unsigned>(CheckCount(L, 2) & 31);
    // >> of a negative value is arithmetic with g++ (and defined so from C++20).
    return PushBits(L, static_cast<uint32_t>(value >> count));
}

const luaL_Reg kFunctions[] = {
    {"cast", Cast},     {"bnot", BitNot},      {"band", BitAnd},       {"bor", BitOr},
    {"bxor", BitXor},   {"lshift", LeftShift}, {"rshift", RightShift}, {"arshift", ArithmeticRightShift},
    {nullptr, nullptr},
};

} // namespace

int ZoltOpenBitModule(lua_State* L) {
    luaL_register(L, "bit", kFunctions);
    lua_pushnumber(L, 32);
    lua_setfield(L, -2, "bits");
    return 1;
}
