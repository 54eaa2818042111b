/*
 * Checks the five version texts that CTalFileVersion::FromFile pulls out of ELF files, both
 * prebuilt fixtures and small images assembled in memory. For the latter, makeElf wraps a block
 * from Platform::EncodeVersionBlock, a test may then damage the image, writeFile puts it on disk,
 * and texts() turns what FromFile gives into an array to compare. A file without a usable block is
 * expected to give five empty texts rather than an error. The tests that write files each use a
 * folder of their own name, so they do not disturb one another.
 */
#include "Common/TalFileVersion.h"

#include "Encoding/Babel.h"
#include "Platform/VersionBlock.h"

#include "Platform/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using Texts = std::array<std::string, 5>; // product, file version, legal, special build, description

// Gathers the texts in the order of Texts, so one comparison covers all five. Expected values must
// follow the same order, with the description last.
Texts texts(const CTalFileVersion& v) {
    return {v.GetProductName(), v.GetFileVersion(), v.GetLegalCopyright(), v.GetSpecialBuild(),
            v.GetFileDescription()};
}

// Value-initialised to five empty strings, which is also what a default-constructed
// CTalFileVersion is expected to give.
const Texts kEmpty{};

std::string fixture(const std::string& name) {
    return std::string(KUVO_VERSION_FIXTURE_DIR) + "/" + name;
}

// A file that cannot be opened comes back as an empty string, so a caller has to check the size
// before relying on the content.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The stream is a temporary, destroyed at the end of the statement. The bytes are therefore
// flushed and the file closed before the caller opens it for reading.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A minimal 64-bit little-endian ELF file: header, section names, one data
// section, and the section headers (null, names, data) at the end.
struct Elf {
    std::string bytes;
    // File offset of the first section header. makeElf must set it before the first setSection
    // call, which adds 64 bytes per section to it.
    uint64_t sectionTable = 0;

    // Writes the low bytes of value, lowest first, over existing bytes; the string is not grown,
    // so offset + size must lie within it. For example, set(60, 0xfff0, 2) stores f0 at 60 and ff
    // at 61.
    void set(uint64_t offset, uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[offset + i] = char((value >> (8 * i)) & 0xff);
    }
    // Field offsets: name 0 (4), type 4 (4), offset 24 (8), size 32 (8), link 40 (4).
    void setSection(int index, int field, uint64_t value, int size) {
        set(sectionTable + 64 * index + field, value, size);
    }
};

Elf makeElf(const std::string& data, const std::string& sectionName = Platform::kVersionSectionName) {
    // The explicit length is needed because the literal starts with a NUL. Its 11 bytes are one
    // NUL, the nine characters of .shstrtab and a closing NUL, so sectionName starts at index 11.
    const std::string names = std::string("\0.shstrtab\0", 11) + sectionName + '\0';
    Elf elf;
    elf.bytes.assign(64, '\0');
    const uint64_t namesOffset = elf.bytes.size();
    elf.bytes += names;
    const uint64_t dataOffset = elf.bytes.size();
    elf.bytes += data;
    // Rounds up to a multiple of 8 to align the section headers: 75 bytes become 80, while 80 stay
    // 80.
    elf.bytes.resize((elf.bytes.size() + 7) / 8 * 8, '\0');
    elf.sectionTable = elf.bytes.size();
    // Room for three headers of 64 bytes, all zero. Entry 0 stays that way as the null section,
    // and fields not set below read as zero.
    elf.bytes.resize(elf.sectionTable + 3 * 64, '\0');

    // The literal is split because E is a hexadecimal digit and would otherwise be taken as part
    // of the \x7f escape.
    elf.bytes.replace(0, 4,
                      "\x7f"
                      "ELF");
    elf.bytes[4] = 2; // 64-bit
    elf.bytes[5] = 1; // little-endian
    elf.bytes[6] = 1;
    elf.set(16, 3, 2);  // shared object
    elf.set(18, 62, 2); // x86-64
    elf.set(20, 1, 4);
    // From here the header says where the section table starts, then its own size, the size of one
    // entry, the number of entries (3) and which entry holds the names (1). The malformed cases
    // overwrite these same offsets.
    elf.set(40, elf.sectionTable, 8);
    elf.set(52, 64, 2);
    elf.set(58, 64, 2);
    elf.set(60, 3, 2);
    elf.set(62, 1, 2);
    elf.setSection(1, 0, 1, 4);
    elf.setSection(1, 4, 3, 4); // string table
    elf.setSection(1, 24, namesOffset, 8);
    elf.setSection(1, 32, names.size(), 8);
    // The name is an index into the names section: 11 is where sectionName begins there.
    elf.setSection(2, 0, 11, 4);
    elf.setSection(2, 4, 1, 4); // data
    elf.setSection(2, 24, dataOffset, 8);
    elf.setSection(2, 32, data.size(), 8);
    return elf;
}

// ProductName must stay first, as a test below replaces strings[0]. The suffix marks every text of
// a table, so a read from the wrong table shows up.
Platform::VersionStringTable table(const std::string& name, const std::string& suffix = "") {
    return {name,
            {{"ProductName", "Product" + suffix},
             {"FileVersion", "1.0" + suffix},
             {"FileDescription", "Description" + suffix},
             {"LegalCopyright", "Legal" + suffix},
             {"SpecialBuild", "Special" + suffix}}};
}

// What table() holds without a suffix, put into the order of Texts.
const Texts kCrafted{"Product", "1.0", "Legal", "Special", "Description"};

// Probes the conversion with one character, the bytes 93 fa, which code page 932 maps to U+65E5
// (e6 97 a5 in UTF-8). Any other answer makes the Japanese test skip instead of fail.
bool realEncodingEngines() {
    return babel::sjis_cp932_to_utf8("\x93\xfa") == "\xe6\x97\xa5";
}

} // namespace

TEST(TalFileVersion, ReadsTheBlocksTheBuildEmbeds) {
    const struct {
        std::string file;
        Texts expected;
    } cases[] = {
        {fixture("VersionAll.so"),
         {"Fixture Product", "1.2.3", "(C) \"Fixture\" \\ Makers", "beta 4", "Fixture library"}},
        {fixture("VersionNoSpecialBuild.so"),
         {"Fixture Product", "2.0", "(C) Fixture", "", "No special build"}},
        // Only the Japanese table counts.
        {fixture("VersionEnglishOnly.so"), kEmpty},
        {fixture("VersionNone.so"), kEmpty},
        {fixture("VersionProgram"), {"Fixture Program", "5.6", "(C) Fixture", "", "Fixture program"}},
        {KUVO_PLATFORM_LIBRARY,
         {"Kuvo Configurator", KUVO_PROJECT_VERSION, "Copyright (C) Kuvo Configurator developers", "",
          "Kuvo Configurator platform layer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(texts(CTalFileVersion::FromFile(c.file)), c.expected);
    }
}

TEST(TalFileVersion, JapaneseTextsAreCodePage932) {
    if (!realEncodingEngines())
        GTEST_SKIP() << "needs the code page 932 engines";
    // "カーネル", "ソース構成" (second bytes 0x5c among them) and "日本".
    const Texts expected{"\x83\x4a\x81\x5b\x83\x6c\x83\x8b", "1.0", "(C) \x93\xfa\x96\x7b", "",
                         "\x83\x5c\x81\x5b\x83\x58\x8d\x5c\x90\xac"};
    EXPECT_EQ(texts(CTalFileVersion::FromFile(fixture("VersionJapanese.so"))), expected);
}

TEST(TalFileVersion, FilesWithoutABlockGiveEmptyTexts) {
    const fs::path folder = Platform::Test::FreshTestFolder("noblock");
    writeFile(folder / "empty.so", "");
    writeFile(folder / "text.so", "just some text, long enough to cover an ELF header and more than that\n");
    writeFile(folder / "magic-only.so", "\x7f"
                                        "ELF");
    // missing.so is deliberately not written, and the folder itself is passed as a file too.
    const fs::path cases[] = {folder / "missing.so", folder, folder / "empty.so", folder / "text.so",
                              folder / "magic-only.so"};
    for (const fs::path& file : cases) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(texts(CTalFileVersion::FromFile(file.string())), kEmpty);
    }
}

TEST(TalFileVersion, MalformedFilesGiveEmptyTexts) {
    const std::string block = Platform::EncodeVersionBlock({table("041104b0")});
    const fs::path folder = Platform::Test::FreshTestFolder("malformed");
    // Each row edits one aspect of a valid image; the first row changes nothing and proves that
    // the image is readable to begin with. Some values test 64-bit wraparound: a table offset of
    // 2^64 - 17 plus three headers (192 bytes) comes to 175, which looks like a small, valid end.
    // The rows that look up KUVOVER1 edit the block itself: its size at +8, its table count at +12
    // and the first table's name length at +16.
    const struct {
        const char* what;
        std::function<void(Elf&)> change;
        Texts expected;
    } cases[] = {
        {"well formed", [](Elf&) {}, kCrafted},
        {"32-bit", [](Elf& e) { e.bytes[4] = 1; }, kEmpty},
        {"big-endian", [](Elf& e) { e.bytes[5] = 2; }, kEmpty},
        {"section table past the end", [](Elf& e) { e.set(40, e.bytes.size() + 8, 8); }, kEmpty},
        {"section table at an absurd offset", [](Elf& e) { e.set(40, ~uint64_t(0) - 16, 8); }, kEmpty},
        {"more sections than the file holds", [](Elf& e) { e.set(60, 0xfff0, 2); }, kEmpty},
        {"section entries too small", [](Elf& e) { e.set(58, 16, 2); }, kEmpty},
        {"names section out of range", [](Elf& e) { e.set(62, 3, 2); }, kEmpty},
        {"names past the end", [](Elf& e) { e.setSection(1, 24, e.bytes.size(), 8); }, kEmpty},
        {"huge names section", [](Elf& e) { e.setSection(1, 32, ~uint64_t(0), 8); }, kEmpty},
        {"section name outside the names", [](Elf& e) { e.setSection(2, 0, 5000, 4); }, kEmpty},
        {"block past the end", [](Elf& e) { e.setSection(2, 24, e.bytes.size() - 4, 8); }, kEmpty},
        {"block size wraps around", [](Elf& e) { e.setSection(2, 32, ~uint64_t(0) - 2, 8); }, kEmpty},
        {"block without file bytes", [](Elf& e) { e.setSection(2, 4, 8, 4); }, kEmpty},
        {"bad block magic", [](Elf& e) { e.bytes[e.bytes.find("KUVOVER1")] = 'X'; }, kEmpty},
        {"block size beyond the section", [](Elf& e) { e.set(e.bytes.find("KUVOVER1") + 8, 0xffff, 4); },
         kEmpty},
        {"block size below its header", [](Elf& e) { e.set(e.bytes.find("KUVOVER1") + 8, 4, 4); }, kEmpty},
        {"countless tables", [](Elf& e) { e.set(e.bytes.find("KUVOVER1") + 12, 0xffffffff, 4); }, kEmpty},
        {"table name length past the block", [](Elf& e) { e.set(e.bytes.find("KUVOVER1") + 16, 0xffff, 2); },
         kEmpty},
        // Many sections: the real count and names index live in section 0.
        {"extended section count",
         [](Elf& e) {
             e.set(60, 0, 2);
             e.setSection(0, 32, 3, 8);
         },
         kCrafted},
        {"extended names index",
         [](Elf& e) {
             // 0xffff is the ELF marker for an index held elsewhere; the real one, 1, goes into
             // the link field of section 0.
             e.set(62, 0xffff, 2);
             e.setSection(0, 40, 1, 4);
         },
         kCrafted},
        {"extended count that lies",
         [](Elf& e) {
             e.set(60, 0, 2);
             e.setSection(0, 32, ~uint64_t(0), 8);
         },
         kEmpty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row, so that one change does not carry over into the next.
        Elf elf = makeElf(block);
        c.change(elf);
        writeFile(folder / "case.so", elf.bytes);
        EXPECT_EQ(texts(CTalFileVersion::FromFile((folder / "case.so").string())), c.expected);
    }
}

TEST(TalFileVersion, FindsTheJapaneseTableAndCutsTextsAtNul) {
    const fs::path folder = Platform::Test::FreshTestFolder("tables");
    const std::string file = (folder / "case.so").string();

    // The English table comes first and its texts end in " en", so taking the first table instead
    // of the matching one would fail the comparison.
    writeFile(file,
              makeElf(Platform::EncodeVersionBlock({table("040904b0", " en"), table("041104b0")})).bytes);
    EXPECT_EQ(texts(CTalFileVersion::FromFile(file)), kCrafted);

    Platform::VersionStringTable withNul = table("041104b0");
    // The length 8 keeps the NUL and what follows it; without it the string would already end at
    // "Pro" and the cut would go untested.
    withNul.strings[0].second = std::string("Pro\0duct", 8);
    writeFile(file, makeElf(Platform::EncodeVersionBlock({withNul})).bytes);
    EXPECT_EQ(CTalFileVersion::FromFile(file).GetProductName(), "Pro");

    // Only the exact section name counts.
    writeFile(file, makeElf(Platform::EncodeVersionBlock({table("041104b0")}), ".kuvo_version2").bytes);
    EXPECT_EQ(texts(CTalFileVersion::FromFile(file)), kEmpty);
}

TEST(TalFileVersion, TruncatedLibrariesGiveEmptyTexts) {
    const std::string library = readFile(fixture("VersionAll.so"));
    // Also stops the test if the fixture could not be read. Above 1000 bytes, the 500-byte cut is
    // a real cut and size() - 64 cannot wrap below zero.
    ASSERT_GT(library.size(), 1000u);
    const fs::path file = Platform::Test::FreshTestFolder("truncated") / "cut.so";
    // The linker puts the section headers last, so every cut loses them.
    for (std::size_t length : {std::size_t(4), std::size_t(63), std::size_t(64), std::size_t(500),
                               library.size() / 2, library.size() - 64, library.size() - 1}) {
        SCOPED_TRACE(length);
        writeFile(file, library.substr(0, length));
        EXPECT_EQ(texts(CTalFileVersion::FromFile(file.string())), kEmpty);
    }
}

TEST(TalFileVersion, SurvivesDamagedFiles) {
    const Elf elf = makeElf(Platform::EncodeVersionBlock({table("041104b0")}));
    const fs::path file = Platform::Test::FreshTestFolder("damaged") / "damaged.so";
    // The fixed seed gives the same damage in every run, so a failing round can be repeated.
    std::mt19937 random(1041);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = elf.bytes;
        const int changes = 1 + int(random() % 4);
        for (int i = 0; i < changes; ++i)
            bytes[random() % bytes.size()] = char(random() % 256);
        writeFile(file, bytes);
        const Texts read = texts(CTalFileVersion::FromFile(file.string()));
        // Damage may hit a text, the structure or nothing that matters, so no particular texts can
        // be expected. The check is that reading returns and that no text is longer than the file.
        for (const std::string& text : read)
            EXPECT_LE(text.size(), bytes.size());
    }
}

TEST(TalFileVersion, CopiesAllFiveTexts) {
    const CTalFileVersion read = CTalFileVersion::FromFile(fixture("VersionAll.so"));
    const Texts expected = texts(read);
    // Without this, five empty texts would make the copy checks below pass without showing
    // anything.
    ASSERT_NE(expected, kEmpty);
    EXPECT_EQ(texts(CTalFileVersion()), kEmpty);

    const CTalFileVersion copy(read);
    EXPECT_EQ(texts(copy), expected);

    // Starts from a file whose texts differ in all but the product name, so a text the assignment
    // leaves out is noticed; the special build, for one, goes from empty to "beta 4".
    CTalFileVersion assigned = CTalFileVersion::FromFile(fixture("VersionNoSpecialBuild.so"));
    assigned = read;
    EXPECT_EQ(texts(assigned), expected);

    CTalFileVersion& self = assigned;
    // Source and target are the same object here, and its texts must come through unchanged.
    assigned = self;
    EXPECT_EQ(texts(assigned), expected);
}
