// Writes Encoding/Cp932Tables.cpp: the code page 932 decode and encode tables.
//
// The decode table is taken from the C library's "CP932" converter for the
// half-width katakana bytes 0xA1-0xDF and every two-byte code outside the
// user-defined area (lead bytes 0xF0-0xF9). The encode table is its inverse,
// where the numerically lowest code wins among codes that decode to the same
// character, plus a few one-way entries for characters that other Japanese
// encodings use in place of the code page's own.
//
// Build and run by hand from the repository root:
//   g++ -std=c++17 -O2 -Wall -Wextra -o /tmp/GenCp932Tables Encoding/tools/GenCp932Tables.cpp
//   /tmp/GenCp932Tables > Encoding/Cp932Tables.cpp
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kExpectedDecode = 7787;
constexpr std::size_t kExpectedEncode = 7396; // one-way entries included

// One-way entries: character -> code.
const std::pair<std::uint32_t, std::uint32_t> kEncodeOnly[] = {
    {0x00A2, 0x8191}, {0x00A3, 0x8192}, {0x00AC, 0x81CA}, {0x2014, 0x815C},
    {0x2016, 0x8161}, {0x2212, 0x817C}, {0x301C, 0x8160},
};

bool IsLead(unsigned b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsTrail(unsigned b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// The one UTF-16 unit the converter gives for these bytes, or 0.
std::uint32_t Decode(iconv_t cd, const std::string& bytes) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[4];
    bytes.copy(in, bytes.size());
    char out[16];
    char* inp = in;
    std::size_t inLeft = bytes.size();
    char* outp = out;
    std::size_t outLeft = sizeof out;
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return 0;
    if (sizeof out - outLeft != 2)
        return 0;
    return static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8;
}

using Table = std::map<std::uint32_t, std::uint32_t>;

void WriteTable(const char* name, const Table& table) {
    // Rows of 32 entries, pages of 8 rows, 256 pages: only what holds a mapping.
    std::map<unsigned, std::vector<std::uint32_t>> rows; // key: code >> 5
    for (const auto& [code, value] : table) {
        auto& row = rows[code >> 5];
        row.resize(32, 0);
        row[code & 31] = value;
    }
    for (const auto& [key, row] : rows) {
        std::printf("const std::uint32_t %s_row_%04X[32] = {\n", name, key << 5);
        for (int i = 0; i < 32; i += 8) {
            std::printf("   ");
            for (int j = i; j < i + 8; ++j)
                std::printf(" 0x%04X,", row[j]);
            std::printf("\n");
        }
        std::printf("};\n");
    }
    std::printf("\n");
    std::map<unsigned, bool> pages;
    for (const auto& entry : rows)
        pages[entry.first >> 3] = true;
    for (const auto& page : pages) {
        std::printf("const std::uint32_t* const %s_page_%02X[8] = {\n", name, page.first);
        for (unsigned r = 0; r < 8; ++r) {
            unsigned key = page.first << 3 | r;
            if (rows.count(key))
                std::printf("    %s_row_%04X,\n", name, key << 5);
            else
                std::printf("    nullptr,\n");
        }
        std::printf("};\n");
    }
    std::printf("\n} // namespace\n\n");
    std::printf("const Cp932Table %s = {\n", name);
    for (unsigned p = 0; p < 256; ++p) {
        if (pages.count(p))
            std::printf("    %s_page_%02X,\n", name, p);
        else
            std::printf("    nullptr,\n");
    }
    std::printf("};\n\nnamespace {\n\n");
}

} // namespace

int main() {
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::perror("iconv_open CP932");
        return 1;
    }

    Table decode;
    for (unsigned b = 0xA1; b <= 0xDF; ++b)
        if (std::uint32_t u = Decode(cd, std::string(1, char(b))))
            decode[b] = u;
    for (unsigned lead = 0; lead < 256; ++lead) {
        if (!IsLead(lead) || (lead >= 0xF0 && lead <= 0xF9))
            continue;
        for (unsigned trail = 0; trail < 256; ++trail) {
            if (!IsTrail(trail))
                continue;
            if (std::uint32_t u = Decode(cd, std::string{char(lead), char(trail)}))
                decode[lead << 8 | trail] = u;
        }
    }
    iconv_close(cd);

    Table encode;
    for (const auto& [code, unit] : decode) // ascending codes: the lowest wins
        encode.emplace(unit, code);
    const std::size_t inverse = encode.size();
    for (const auto& [unit, code] : kEncodeOnly) {
        if (!encode.emplace(unit, code).second) {
            std::fprintf(stderr, "U+%04X already has a code\n", unit);
            return 1;
        }
    }

    if (decode.size() != kExpectedDecode || encode.size() != kExpectedEncode) {
        std::fprintf(stderr, "unexpected counts: decode %zu, encode %zu (+%zu one-way)\n", decode.size(),
                     inverse, std::size(kEncodeOnly));
        return 1;
    }

    std::printf("// Generated by Encoding/tools/GenCp932Tables.cpp: do not edit.\n"
                "// Rerun from the repository root:\n"
                "//   g++ -std=c++17 -O2 -Wall -Wextra -o /tmp/GenCp932Tables "
                "Encoding/tools/GenCp932Tables.cpp\n"
                "//   /tmp/GenCp932Tables > Encoding/Cp932Tables.cpp\n"
                "// Decode: %zu entries; encode: %zu entries, %zu of them one-way.\n"
                "// clang-format off\n"
                "#include \"Encoding/Cp932Tables.h\"\n\n"
                "namespace babel {\nnamespace detail {\nnamespace {\n\n",
                decode.size(), encode.size(), std::size(kEncodeOnly));
    WriteTable("cp932_decode_table", decode);
    WriteTable("cp932_encode_table", encode);
    std::printf("} // namespace\n} // namespace detail\n} // namespace babel\n");
    return 0;
}
