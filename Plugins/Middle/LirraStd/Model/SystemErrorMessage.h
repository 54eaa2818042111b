#pragma once

#include <cstdint>
#include <string>

// The text of an error code that a system or crypto call reported: the
// system's message of an errno value, or OpenSSL's text of one of its codes;
// empty when there is none (no message libraries of other systems exist
// here: the network-management codes 2100 to 2999 have none).
std::string FormatSystemErrorMessage(uint32_t code);
