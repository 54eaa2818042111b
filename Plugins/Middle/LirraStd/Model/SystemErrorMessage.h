#pragma once

#include <cstdint>
#include <string>

// The text of an error code that a network call reported: the system's
// message of the errno value; empty when the system has no message of its
// own for it (the network-management codes 2100 to 2999 among them).
std::string FormatSystemErrorMessage(uint32_t code);
