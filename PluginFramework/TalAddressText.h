#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Text pieces shared by the address types.
namespace Net {
namespace Text {

// The non-empty fields between separators (a run of separators counts as one).
std::vector<std::string> Fields(const char* text, char separator);
// The low eight bits of a hexadecimal field ("0x" allowed before a longer field); false when not hexadecimal.
bool HexByte(std::string field, uint8_t& byte);
// The low eight bits of a decimal field; false when not decimal.
bool DecimalByte(const std::string& field, uint8_t& byte);

} // namespace Text
} // namespace Net
