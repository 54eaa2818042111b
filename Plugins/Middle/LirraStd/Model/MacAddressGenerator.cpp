/*
 * Builds MAC address texts from a pseudo-random number seeded with the current second, read from a
 * replaceable clock that all callers share.
 */
#include "MacAddressGenerator.h"

#include <cstdio>
#include <ctime>

namespace {

MacAddressClock g_clock = nullptr;

int64_t Now() {
    return g_clock ? g_clock() : int64_t(std::time(nullptr));
}

} // namespace

MacAddressClock SetMacAddressClock(MacAddressClock clock) {
    MacAddressClock previous = g_clock;
    g_clock = clock;
    return previous;
}

// A linear congruential generator whose draws are the bits 16..30 of its state.
unsigned MacRandomNumber(uint32_t seed) {
    // Unsigned wrap-around serves as the modulus. Seed 0 gives state 2531011 and draw 38, so the
    // address ends in 00-26.
    const uint32_t state = seed * 214013u + 2531011u;
    return (state >> 16) & 0x7FFFu;
}

std::string GenerateMacAddress() {
    const unsigned r = MacRandomNumber(uint32_t(Now()));
    char text[32];
    std::snprintf(text, sizeof text, "12-34-56-78-%02X-%02X", (r >> 8) & 0xFFu, r & 0xFFu);
    return text;
}

void GenerateMacAddressString(std::string& mac) {
    mac = GenerateMacAddress();
}
