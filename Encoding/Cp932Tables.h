#pragma once

#include <cstdint>

// Code page 932 conversion tables: a three-level direct index on a 16-bit
// code (page by bits 8-15, row by bits 5-7, entry by bits 0-4). An absent
// page or row, or an entry of 0, means no mapping.
namespace babel {
namespace detail {

using Cp932Table = const std::uint32_t* const* const[256];

// CP932 code (a two-byte code as lead * 256 + trail; a half-width katakana as
// its byte) to UTF-16 unit.
extern const Cp932Table cp932_decode_table;
// UTF-16 unit to CP932 code.
extern const Cp932Table cp932_encode_table;

inline std::uint32_t cp932_lookup(const Cp932Table& table, std::uint16_t code) {
    const std::uint32_t* const* page = table[code >> 8];
    if (!page)
        return 0;
    const std::uint32_t* row = page[(code >> 5) & 7];
    return row ? row[code & 31] : 0;
}

} // namespace detail
} // namespace babel
