#pragma once

#include <cstdint>
#include <string>

// New MAC addresses for Ethernet-like devices: "12-34-56-78-XX-XX" with the
// last two bytes from a pseudo-random number in 0..32767, drawn from a
// generator seeded with the clock's seconds on every call (so two calls in
// the same second give the same address).

// The clock in seconds; null means the system's time.
using MacAddressClock = int64_t (*)();
// Installs a clock (tests make the addresses predictable); answers the previous one.
MacAddressClock SetMacAddressClock(MacAddressClock clock);

// The first number of a generator seeded with seed: 0..32767.
unsigned MacRandomNumber(uint32_t seed);

std::string GenerateMacAddress();
void GenerateMacAddressString(std::string& mac);
