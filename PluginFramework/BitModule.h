#pragma once

#include <cstdint>

struct lua_State;

// The generator scripts' integer module "bit": signed 32-bit operations on Lua numbers.
namespace ZoltBit {

// A Lua number as a signed 32-bit bit pattern: the remainder by 2^32 (with
// the sign of the number) brought into the signed range, its fraction cut
// off. Not-a-number and infinities give 0.
int32_t ToBits(double number);
// A shift count: the number cut toward zero to a 64-bit two's-complement
// integer (0 for numbers beyond that range, whose low bits are all zero anyway).
int64_t ToShiftCount(double number);

} // namespace ZoltBit

// Creates the global table "bit" (also package.loaded.bit) with cast, bnot,
// band, bor, bxor, lshift, rshift, arshift and bits = 32; leaves it on the stack.
int ZoltOpenBitModule(lua_State* L);
