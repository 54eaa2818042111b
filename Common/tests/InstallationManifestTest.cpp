#include "Common/InstallationManifest.h"
#include "Common/FileDigest.h"

#include "TestFiles.h"

#include "Platform/FileCache.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::uint64_t Digest(const std::string& bytes) {
    CDigest64 digest;
    digest.Update(bytes.data(), bytes.size());
    return digest.Final();
}

// The published values of the algorithm: the short path, the tail and the
// four-lane stripes.
TEST(FileDigest, KnownValues) {
    EXPECT_EQ(DigestText(Digest("")), "ef46db3751d8e999");
    EXPECT_EQ(DigestText(Digest("abc")), "44bc2cf5ad770999");
    EXPECT_EQ(DigestText(Digest("Nobody inspects the spammish repetition")), "fbcea83c8a378bf1");
}

// Fed in two pieces split anywhere, or a byte at a time, it is the digest of the whole.
TEST(FileDigest, PiecesGiveTheDigestOfTheWhole) {
    std::string bytes;
    for (int i = 0; i < 100; ++i)
        bytes += char(i * 37 + 11);
    const std::uint64_t whole = Digest(bytes);
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
        CDigest64 digest;
        digest.Update(bytes.data(), split);
        digest.Update(bytes.data() + split, bytes.size() - split);
        EXPECT_EQ(digest.Final(), whole) << split;
    }
    CDigest64 bytewise;
    for (char c : bytes)
        bytewise.Update(&c, 1);
    EXPECT_EQ(bytewise.Final(), whole);
}

// A small ELF file of this machine: header, one program header, a loadable
// segment of 200 bytes from the start, then 100 bytes no loader reads.
std::string ElfFile() {
    std::string bytes(300, '\0');
    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_phoff = sizeof header;
    header.e_phentsize = sizeof(Elf64_Phdr);
    header.e_phnum = 1;
    Elf64_Phdr segment{};
    segment.p_type = PT_LOAD;
    segment.p_offset = 0;
    segment.p_filesz = 200;
    std::memcpy(&bytes[0], &header, sizeof header);
    std::memcpy(&bytes[sizeof header], &segment, sizeof segment);
    for (std::size_t i = sizeof header + sizeof segment; i < bytes.size(); ++i)
        bytes[i] = char(i);
    return bytes;
}

// A program or library is digested over what the loader maps: a change of
// its debugging part keeps the digest, a change of a segment does not; a
// file whose headers point past its end is digested whole.
TEST(FileDigest, AnElfFileIsDigestedOverWhatTheLoaderMaps) {
    const fs::path folder = FreshTestFolder("digest-elf");
    const std::string elf = ElfFile();
    const auto digestOf = [&](const std::string& bytes) {
        WriteBytes(folder / "lib.so", bytes);
        std::uint64_t digest = 0;
        std::uint64_t size = 0;
        int error = 0;
        EXPECT_TRUE(DigestInstalledFile((folder / "lib.so").string(), digest, size, error)) << error;
        EXPECT_EQ(size, bytes.size());
        return digest;
    };
    const std::uint64_t original = digestOf(elf);
    std::string debugChanged = elf;
    debugChanged[250] ^= 1;
    EXPECT_EQ(digestOf(debugChanged), original);
    std::string segmentChanged = elf;
    segmentChanged[150] ^= 1;
    EXPECT_NE(digestOf(segmentChanged), original);
    // Cut inside the segment: no longer an ELF file the loader could map, digested whole.
    EXPECT_EQ(digestOf(elf.substr(0, 180)), Digest(elf.substr(0, 180)));
    // Any other file, whole.
    EXPECT_EQ(digestOf("text\n"), Digest("text\n"));
}

// While the store of whole files is open, a file read whole is digested from
// the bytes the next reader is served (one read from disk for both); a
// library is never kept there. The digests are those of a check without it.
TEST(FileDigest, AFileReadWholeIsKeptForItsNextReader) {
    const fs::path folder = FreshTestFolder("digest-kept");
    const struct {
        const char* name;
        std::string bytes;
        bool kept;
    } cases[] = {
        {"description.dexml", "<Settings/>\n", true},
        {"empty.lua", "", true},
        {"lib.so", ElfFile(), false},
    };
    for (const auto& c : cases) {
        const std::string path = (folder / c.name).string();
        WriteBytes(path, c.bytes);
        std::uint64_t unkept = 0;
        std::uint64_t size = 0;
        int error = 0;
        ASSERT_TRUE(DigestInstalledFile(path, unkept, size, error)) << c.name;
        EXPECT_EQ(Platform::FindCachedFile(path), nullptr) << c.name << ": nothing kept without a scope";

        Platform::FileCacheScope scope;
        std::uint64_t digest = 0;
        size = 0;
        ASSERT_TRUE(DigestInstalledFile(path, digest, size, error)) << c.name;
        EXPECT_EQ(digest, unkept) << c.name;
        EXPECT_EQ(size, c.bytes.size()) << c.name;
        const Platform::SharedFileBytes kept = Platform::FindCachedFile(path);
        EXPECT_EQ(kept != nullptr, c.kept) << c.name;
        if (kept) {
            EXPECT_EQ(kept->view(), c.bytes) << c.name;
        }
    }
    // A folder or a missing file is refused as without the store.
    Platform::FileCacheScope scope;
    std::uint64_t digest = 0;
    std::uint64_t size = 0;
    int error = 0;
    EXPECT_FALSE(DigestInstalledFile(folder.string(), digest, size, error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_FALSE(DigestInstalledFile((folder / "none").string(), digest, size, error));
    EXPECT_EQ(error, ENOENT);
}

// A small installation: files in folders, an empty one, the options file with
// the copies the program keeps of an unreadable one.
class Manifest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs them side by side.
        folder = FreshTestFolder(std::string("manifest-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        WriteBytes(folder / "Configurator", "program");
        fs::create_directories(folder / "Standard/Kernel/Scripts");
        WriteBytes(folder / "Standard/Kernel/Kernel.dexml", "<Settings/>\n");
        WriteBytes(folder / "Standard/Kernel/Scripts/kernel_cfg.c.lua", "print(1)\n");
        WriteBytes(folder / "Standard/Kernel/Source.c", "");
        WriteBytes(folder / "KuvoConfigurator.settings", "<ToolsOptions/>");
        WriteBytes(folder / "KuvoConfigurator.settings.bad", "x");
        WriteBytes(folder / "KuvoConfigurator.settings.bad.1", "x");
        WriteBytes(folder / "KuvoConfigurator.profile.ini", "[Settings]\n");
        std::string error;
        ASSERT_TRUE(WriteInstallationManifest(folder.string(), error)) << error;
    }

    InstallationProblem Check() {
        InstallationProblem problem;
        CheckInstallation(folder.string(), problem);
        return problem;
    }

    fs::path folder;
};

TEST_F(Manifest, ListsEveryInstalledFileInPathOrder) {
    const std::string text = ReadBytes(folder / kInstallationManifestName);
    std::vector<std::string> paths;
    std::size_t at = text.find('\n') + 1;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = text.substr(at, end - at);
        const std::size_t first = line.find(' ');
        ASSERT_EQ(line.find(' ', first + 1), first + 17) << line;
        paths.push_back(line.substr(first + 18));
        if (paths.back() == "Standard/Kernel/Source.c") {
            EXPECT_EQ(line.substr(0, first), "0");
        }
        if (paths.back() == "Configurator") {
            EXPECT_EQ(line.substr(0, first + 17), "7 " + DigestText(Digest("program")));
        }
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Configurator", "Standard/Kernel/Kernel.dexml",
                                               "Standard/Kernel/Scripts/kernel_cfg.c.lua",
                                               "Standard/Kernel/Source.c"}));
    EXPECT_EQ(Check().kind, InstallationProblem::kNone);
}

// The first file in the manifest's order that is not as listed is named,
// with what is wrong with it; what is not listed (the options, a file added
// later) is not looked at.
TEST_F(Manifest, TheFirstFileThatIsNotAsListedIsNamed) {
    const std::string kernel = (folder / "Standard/Kernel").string();
    const struct {
        const char* name;
        std::function<void()> change;
        InstallationProblem::Kind kind;
        std::string file;
    } cases[] = {
        {"options and a new file",
         [&] {
             WriteBytes(folder / "KuvoConfigurator.settings", "<ToolsOptions>changed</ToolsOptions>");
             WriteBytes(folder / "KuvoConfigurator.settings.bad.2", "y");
             WriteBytes(folder / "KuvoConfigurator.profile.ini", "[Settings]\nApplicationLook=208\n");
             WriteBytes(folder / "Standard/Kernel/new.lua", "new");
         },
         InstallationProblem::kNone, ""},
        {"deleted", [&] { fs::remove(folder / "Standard/Kernel/Kernel.dexml"); },
         InstallationProblem::kMissing, kernel + "/Kernel.dexml"},
        {"a folder in its place",
         [&] {
             fs::remove(folder / "Standard/Kernel/Kernel.dexml");
             fs::create_directory(folder / "Standard/Kernel/Kernel.dexml");
         },
         InstallationProblem::kMissing, kernel + "/Kernel.dexml"},
        {"emptied", [&] { WriteBytes(folder / "Standard/Kernel/Scripts/kernel_cfg.c.lua", ""); },
         InstallationProblem::kEmpty, kernel + "/Scripts/kernel_cfg.c.lua"},
        {"one byte changed", [&] { WriteBytes(folder / "Standard/Kernel/Kernel.dexml", "<Settings/>\r"); },
         InstallationProblem::kChanged, kernel + "/Kernel.dexml"},
        {"cut short", [&] { WriteBytes(folder / "Configurator", "prog"); }, InstallationProblem::kChanged,
         folder.string() + "/Configurator"},
        {"an empty file that is no longer empty",
         [&] { WriteBytes(folder / "Standard/Kernel/Source.c", "x"); }, InstallationProblem::kChanged,
         kernel + "/Source.c"},
        {"two damaged: the first in order",
         [&] {
             fs::remove(folder / "Standard/Kernel/Source.c");
             WriteBytes(folder / "Standard/Kernel/Kernel.dexml", "");
         },
         InstallationProblem::kEmpty, kernel + "/Kernel.dexml"},
        {"no manifest", [&] { fs::remove(folder / kInstallationManifestName); },
         InstallationProblem::kNoManifest, (folder / kInstallationManifestName).string()},
    };
    for (const auto& c : cases) {
        SetUp();
        c.change();
        const InstallationProblem problem = Check();
        EXPECT_EQ(problem.kind, c.kind) << c.name;
        EXPECT_EQ(problem.file, c.file) << c.name;
    }
}

// A manifest that was edited by hand, cut or made for another folder is
// refused with its line, never taken as a shorter list.
TEST_F(Manifest, AManifestThatCannotBeReadIsNamedWithItsLine) {
    const std::string good = ReadBytes(folder / kInstallationManifestName);
    const std::size_t second = good.find('\n') + 1;
    const std::string header = good.substr(0, second);
    const std::string line = good.substr(second, good.find('\n', second) + 1 - second);
    const struct {
        const char* name;
        std::string text;
        unsigned line;
    } cases[] = {
        {"empty", "", 1},
        {"another first line", "# some list\n" + good.substr(second), 1},
        {"a digest cut short", header + line.substr(0, line.find(' ') + 10) + "\n", 2},
        {"no path", header + line.substr(0, line.find(' ') + 18) + "\n", 2},
        {"a path out of the folder", header + "7 " + DigestText(Digest("program")) + " ../Configurator\n", 2},
        {"an absolute path", header + "7 " + DigestText(Digest("program")) + " /etc/passwd\n", 2},
        {"a size no number", header + "x7 " + DigestText(Digest("program")) + " Configurator\n", 2},
        // Numbers are read whole: a size no file has, a sign, a digest in capitals.
        {"a size of 2^63",
         header + "9223372036854775808 " + DigestText(Digest("program")) + " Configurator\n", 2},
        {"a size of 2^64 + 7",
         header + "18446744073709551623 " + DigestText(Digest("program")) + " Configurator\n", 2},
        {"a size with a sign", header + "+7 " + DigestText(Digest("program")) + " Configurator\n", 2},
        {"a digest in capitals", header + "7 EF46DB3751D8E999 Configurator\n", 2},
        {"a digest with a prefix", header + "7 0x46db3751d8e999 Configurator\n", 2},
    };
    for (const auto& c : cases) {
        WriteBytes(folder / kInstallationManifestName, c.text);
        const InstallationProblem problem = Check();
        EXPECT_EQ(problem.kind, InstallationProblem::kBadManifest) << c.name;
        EXPECT_EQ(problem.line, c.line) << c.name;
        EXPECT_EQ(problem.file, (folder / kInstallationManifestName).string()) << c.name;
    }
    // Leading zeros are no other number.
    WriteBytes(folder / kInstallationManifestName,
               header + "007 " + DigestText(Digest("program")) + " Configurator\n");
    EXPECT_EQ(Check().kind, InstallationProblem::kNone);
}

// A file the run does not digest is still found there by its size: cut or
// gone it is named; only a change of the same size goes unseen.
TEST_F(Manifest, AFileTheRunDoesNotDigestIsCheckedByItsSize) {
    bool seen = false;
    const InstallationDigestFilter notTheProgram = [&](const std::string& relative,
                                                       const InstallationListing& listed) {
        seen = listed.Lists("Standard/Kernel/Kernel.dexml") && listed.Lists("Configurator") &&
               !listed.Lists("Standard/Kernel") && !listed.Lists("Standard/Kernel/Kernel.dexm");
        return relative != "Configurator";
    };
    InstallationProblem problem;
    WriteBytes(folder / "Configurator", "PROGRAM");
    EXPECT_TRUE(CheckInstallation(folder.string(), problem, notTheProgram));
    EXPECT_TRUE(seen);
    WriteBytes(folder / "Configurator", "prog");
    EXPECT_FALSE(CheckInstallation(folder.string(), problem, notTheProgram));
    EXPECT_EQ(problem.kind, InstallationProblem::kChanged);
    fs::remove(folder / "Configurator");
    EXPECT_FALSE(CheckInstallation(folder.string(), problem, notTheProgram));
    EXPECT_EQ(problem.kind, InstallationProblem::kMissing);
    EXPECT_EQ(problem.file, (folder / "Configurator").string());
}

// Writing it again takes a changed file in as the installation's.
TEST_F(Manifest, WritingItAgainTakesAChangeIn) {
    WriteBytes(folder / "Standard/Kernel/Kernel.dexml", "<Settings>edited</Settings>\n");
    ASSERT_EQ(Check().kind, InstallationProblem::kChanged);
    std::string error;
    ASSERT_TRUE(WriteInstallationManifest(folder.string(), error)) << error;
    EXPECT_EQ(Check().kind, InstallationProblem::kNone);
    // No temporary is left beside it.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".kuvo-"), std::string::npos) << entry.path();
}

// A check with a note reads again only the files that changed since: a file
// of the stamp noted when its digest matched is taken as checked, and any
// change to it (bytes, size, the file itself) is named as before.
TEST_F(Manifest, ANotedFileIsReadAgainOnlyOnceItChanged) {
    const InstallationLayout layout = InstallationLayoutOf(folder.string());
    // Files are noted however lately they changed: a test cannot wait.
    const InstallationCheckNote note{(folder.parent_path() / (folder.filename().string() + ".checked")).string(), 0};
    const auto check = [&] {
        InstallationProblem problem;
        CheckInstallation(layout, problem, nullptr, note);
        return problem;
    };
    const std::vector<std::string> listed = {"Configurator", "Standard/Kernel/Kernel.dexml",
                                             "Standard/Kernel/Scripts/kernel_cfg.c.lua", "Standard/Kernel/Source.c"};
    ASSERT_EQ(check().kind, InstallationProblem::kNone);
    const std::string noted = ReadBytes(note.file);
    for (const std::string& path : listed)
        EXPECT_NE(noted.find(" " + path + "\n"), std::string::npos) << path;
    EXPECT_EQ(check().kind, InstallationProblem::kNone);
    EXPECT_EQ(ReadBytes(note.file), noted);

    // What decides is the note: one that claims a damaged file's new stamp
    // (no reader's doing) makes the check take it without reading it.
    const fs::path dexml = folder / "Standard/Kernel/Kernel.dexml";
    WriteBytes(dexml, "<Settings/>\r");
    ASSERT_EQ(check().kind, InstallationProblem::kChanged);
    struct stat info {};
    ASSERT_EQ(::stat(dexml.c_str(), &info), 0);
    std::string forged;
    std::istringstream lines(noted);
    for (std::string line; std::getline(lines, line);) {
        const std::string tail = " Standard/Kernel/Kernel.dexml";
        if (line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
            std::istringstream fields(line);
            std::string device, inode, size, modified, changed, digest;
            fields >> device >> inode >> size >> modified >> changed >> digest;
            line = std::to_string(info.st_dev) + " " + std::to_string(info.st_ino) + " " + size + " " +
                   std::to_string(std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec) + " " +
                   std::to_string(std::int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec) + " " +
                   digest + " Standard/Kernel/Kernel.dexml";
        }
        forged += line + "\n";
    }
    WriteBytes(note.file, forged);
    EXPECT_EQ(check().kind, InstallationProblem::kNone);
}

namespace {

// The lines of a text, each with its line end.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The path a line of a note or a manifest ends with.
std::string PathOfLine(std::string line) {
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    const std::string tail = line.substr(line.rfind(' ') + 1);
    return tail;
}

} // namespace

// A manifest or a note whose lines are out of path order, or name a path
// twice, is read as the one in order: a manifest's paths are all checked
// and listed, a note's first stamp of a path is the one taken, and a note
// of the same stamps in another order is not written again.
TEST_F(Manifest, LinesOutOfOrderOrTwiceAreTakenAsInOrder) {
    const InstallationLayout layout = InstallationLayoutOf(folder.string());
    const InstallationCheckNote note{(folder.parent_path() / (folder.filename().string() + ".checked")).string(), 0};
    fs::remove(note.file);
    const std::vector<std::string> listed = {"Configurator", "Standard/Kernel/Kernel.dexml",
                                             "Standard/Kernel/Scripts/kernel_cfg.c.lua", "Standard/Kernel/Source.c"};
    std::vector<std::string> lines = LinesOf(ReadBytes(folder / kInstallationManifestName));
    ASSERT_EQ(lines.size(), listed.size() + 1);
    std::string shuffled = lines[0];
    for (std::size_t i = lines.size() - 1; i > 0; --i)
        shuffled += lines[i];
    shuffled += lines[2];
    WriteBytes(folder / kInstallationManifestName, shuffled);
    std::vector<std::string> asked;
    const InstallationDigestFilter all = [&](const std::string& relative, const InstallationListing& listing) {
        asked.push_back(relative);
        for (const std::string& path : listed)
            EXPECT_TRUE(listing.Lists(path)) << path;
        EXPECT_FALSE(listing.Lists("Standard/Kernel"));
        EXPECT_FALSE(listing.Lists(""));
        return true;
    };
    InstallationProblem problem;
    ASSERT_TRUE(CheckInstallation(layout, problem, all, note)) << problem.file;
    EXPECT_EQ(asked, (std::vector<std::string>{listed[3], listed[2], listed[1], listed[0], listed[1]}));
    std::vector<std::string> notedPaths;
    for (const std::string& line : LinesOf(ReadBytes(note.file)))
        if (line[0] != '#' && line.compare(0, 9, "manifest ") != 0)
            notedPaths.push_back(PathOfLine(line));
    EXPECT_EQ(notedPaths, listed);

    // A damaged file with a forged stamp of its own: taken without reading
    // where that stamp comes first for its path, read where the true one does.
    const std::vector<std::string> noteLines = LinesOf(ReadBytes(note.file));
    const fs::path dexml = folder / "Standard/Kernel/Kernel.dexml";
    WriteBytes(dexml, "<Settings/>\r");
    struct stat info {};
    ASSERT_EQ(::stat(dexml.c_str(), &info), 0);
    std::string trueLine;
    std::string forgedLine;
    std::string others;
    for (std::size_t i = 2; i < noteLines.size(); ++i) {
        if (PathOfLine(noteLines[i]) != listed[1]) {
            others = noteLines[i] + others; // reversed
            continue;
        }
        trueLine = noteLines[i];
        std::istringstream fields(trueLine);
        std::string device, inode, size, modified, changed, digest;
        fields >> device >> inode >> size >> modified >> changed >> digest;
        forgedLine = std::to_string(info.st_dev) + " " + std::to_string(info.st_ino) + " " + size + " " +
                     std::to_string(std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec) + " " +
                     std::to_string(std::int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec) + " " +
                     digest + " " + listed[1] + "\n";
    }
    ASSERT_FALSE(forgedLine.empty());
    const std::string head = noteLines[0] + noteLines[1];
    const std::string forgedFirst = head + others + forgedLine + trueLine;
    WriteBytes(note.file, forgedFirst);
    EXPECT_TRUE(CheckInstallation(layout, problem, nullptr, note)) << problem.file;
    EXPECT_EQ(ReadBytes(note.file), forgedFirst);
    // A line of a path not listed is read as any other: one of numbers out
    // of their range (or no numbers) makes the note unreadable, and the
    // damaged file is read.
    const std::string digest = DigestText(Digest("x"));
    const struct {
        const char* fields;
        bool readable;
    } extra[] = {
        {"1 2 3 4 5", true},
        {"0 0 0 -9223372036854775808 -0", true},
        {"18446744073709551615 1 9223372036854775807 1 1", true},
        {"000000000000000000000000018446744073709551615 1 1 1 1", true},
        {"18446744073709551616 1 1 1 1", false},
        {"99999999999999999999 1 1 1 1", false},
        {"1 1 1 9223372036854775808 1", false},
        {"1 1 1 1 -9223372036854775809", false},
        {"-1 1 1 1 1", false},
        {"1 1 1 - 1", false},
        {"1 1 1 +1 1", false},
        {"1 1 1  1", false},
        {"1 1 1 1x 1", false},
    };
    for (const auto& c : extra) {
        WriteBytes(note.file, forgedFirst + c.fields + " " + digest + " zz\n");
        EXPECT_EQ(CheckInstallation(layout, problem, nullptr, note), c.readable) << c.fields;
    }
    WriteBytes(note.file, head + trueLine + others + forgedLine);
    EXPECT_FALSE(CheckInstallation(layout, problem, nullptr, note));
    EXPECT_EQ(problem.kind, InstallationProblem::kChanged);
    EXPECT_EQ(problem.file, dexml.string());
}

// A manifest that is a folder has no first line; one that is not there is named with the cause.
TEST_F(Manifest, AManifestThatIsAFolderOrIsMissing) {
    const fs::path manifest = folder / kInstallationManifestName;
    fs::remove(manifest);
    InstallationProblem problem = Check();
    EXPECT_EQ(problem.kind, InstallationProblem::kNoManifest);
    EXPECT_EQ(problem.cause, std::strerror(ENOENT));
    fs::create_directory(manifest);
    problem = Check();
    EXPECT_EQ(problem.kind, InstallationProblem::kBadManifest);
    EXPECT_EQ(problem.line, 1u);
    EXPECT_EQ(problem.file, manifest.string());
}

// Every change a check without a note names is named after a noted check,
// whatever the note holds; a note of another manifest or one that cannot be
// read is not used, and a check that failed notes nothing.
TEST_F(Manifest, ANoteNeverHidesAChange) {
    const std::string kernel = (folder / "Standard/Kernel").string();
    // The modification time a change leaves is set apart from the noted one:
    // within one tick of the file system's clock the times would not differ,
    // which a check with its settling time leaves out.
    const auto apart = [](const fs::path& path) {
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
    };
    const struct {
        const char* name;
        std::function<void(const std::string& note)> change;
        InstallationProblem::Kind kind;
        std::string file;
    } cases[] = {
        {"nothing", [](const std::string&) {}, InstallationProblem::kNone, ""},
        {"one byte changed in place",
         [&](const std::string&) {
             WriteBytes(folder / "Standard/Kernel/Kernel.dexml", "<Settings/>\r");
             apart(folder / "Standard/Kernel/Kernel.dexml");
         },
         InstallationProblem::kChanged, kernel + "/Kernel.dexml"},
        {"replaced by another file of other bytes",
         [&](const std::string&) {
             WriteBytes(folder / "Standard/Kernel/new", "<Settings/>\r");
             fs::rename(folder / "Standard/Kernel/new", folder / "Standard/Kernel/Kernel.dexml");
         },
         InstallationProblem::kChanged, kernel + "/Kernel.dexml"},
        {"replaced by a copy of the same bytes",
         [&](const std::string&) {
             WriteBytes(folder / "Standard/Kernel/new", "<Settings/>\n");
             fs::rename(folder / "Standard/Kernel/new", folder / "Standard/Kernel/Kernel.dexml");
         },
         InstallationProblem::kNone, ""},
        {"emptied", [&](const std::string&) { WriteBytes(folder / "Standard/Kernel/Scripts/kernel_cfg.c.lua", ""); },
         InstallationProblem::kEmpty, kernel + "/Scripts/kernel_cfg.c.lua"},
        {"deleted", [&](const std::string&) { fs::remove(folder / "Configurator"); }, InstallationProblem::kMissing,
         folder.string() + "/Configurator"},
        {"a note that cannot be read, and a damaged file",
         [&](const std::string& note) {
             WriteBytes(note, "# some list\nmanifest x\n1 2 3\n");
             WriteBytes(folder / "Configurator", "PROGRAM");
             apart(folder / "Configurator");
         },
         InstallationProblem::kChanged, folder.string() + "/Configurator"},
        {"the manifest written again over a change",
         [&](const std::string&) {
             WriteBytes(folder / "Standard/Kernel/Kernel.dexml", "<Settings>edited</Settings>\n");
             std::string error;
             ASSERT_TRUE(WriteInstallationManifest(folder.string(), error)) << error;
         },
         InstallationProblem::kNone, ""},
    };
    for (const auto& c : cases) {
        SetUp();
        const InstallationLayout layout = InstallationLayoutOf(folder.string());
        const InstallationCheckNote note{(folder.parent_path() / (folder.filename().string() + ".checked")).string(), 0};
        fs::remove(note.file);
        InstallationProblem problem;
        ASSERT_TRUE(CheckInstallation(layout, problem, nullptr, note)) << c.name;
        c.change(note.file);
        CheckInstallation(layout, problem, nullptr, note);
        EXPECT_EQ(problem.kind, c.kind) << c.name;
        EXPECT_EQ(problem.file, c.file) << c.name;
        // A second look finds the same.
        CheckInstallation(layout, problem, nullptr, note);
        EXPECT_EQ(problem.kind, c.kind) << c.name;
    }

    // What a check does not digest (a file of the other mode) keeps what
    // the last check that did noted of it: the next such check reads it only
    // when it changed since.
    {
        SetUp();
        const InstallationLayout layout = InstallationLayoutOf(folder.string());
        const InstallationCheckNote note{(folder.parent_path() / (folder.filename().string() + ".checked")).string(), 0};
        fs::remove(note.file);
        InstallationProblem problem;
        const InstallationDigestFilter notTheProgram = [](const std::string& relative, const InstallationListing&) {
            return relative != "Configurator";
        };
        ASSERT_TRUE(CheckInstallation(layout, problem, nullptr, note));
        ASSERT_TRUE(CheckInstallation(layout, problem, notTheProgram, note));
        EXPECT_NE(ReadBytes(note.file).find(" Configurator\n"), std::string::npos);
        WriteBytes(folder / "Configurator", "PROGRAM");
        fs::last_write_time(folder / "Configurator", fs::last_write_time(folder / "Configurator") - std::chrono::hours(1));
        EXPECT_FALSE(CheckInstallation(layout, problem, nullptr, note));
        EXPECT_EQ(problem.kind, InstallationProblem::kChanged);
    }

    // A check that failed notes nothing; files changed within the settling
    // time are not noted either.
    SetUp();
    const InstallationLayout layout = InstallationLayoutOf(folder.string());
    const std::string note = (folder.parent_path() / (folder.filename().string() + ".checked")).string();
    fs::remove(note);
    WriteBytes(folder / "Configurator", "PROGRAM");
    InstallationProblem problem;
    EXPECT_FALSE(CheckInstallation(layout, problem, nullptr, {note, 0}));
    EXPECT_FALSE(fs::exists(note));
    WriteBytes(folder / "Configurator", "program");
    EXPECT_TRUE(CheckInstallation(layout, problem, nullptr, {note, std::int64_t(3600) * 1000000000}));
    EXPECT_FALSE(fs::exists(note));
}

} // namespace

// Installed under a prefix: the manifest in the data folder lists the
// program, the tool, the library and the data folder, paths from the prefix;
// nothing else of the prefix, and not the options kept beside the manifest.
TEST(InstalledManifest, ListsTheInstallationsPartsFromThePrefix) {
    const fs::path prefix = FreshTestFolder("manifest-installed");
    const fs::path data = prefix / "share/kuvo-configurator";
    const fs::path library = prefix / "lib/kuvo-configurator";
    fs::create_directories(prefix / "bin");
    fs::create_directories(library / "Standard/CPU");
    fs::create_directories(data / "Standard/CPU");
    fs::create_directories(prefix / "share/man/man1");
    WriteBytes(prefix / "bin/Configurator", "program");
    WriteBytes(prefix / "bin/KuvoManifest", "tool");
    WriteBytes(prefix / "bin/other-program", "not ours");
    WriteBytes(prefix / "share/man/man1/Configurator.1", ".TH");
    WriteBytes(library / "libKuvoPlatform.so", "platform");
    WriteBytes(library / "Standard/CPU/Cpu.so", "cpu");
    WriteBytes(data / "Standard/CPU/Cpu.plugin", "<KuvoPlugin/>");
    WriteBytes(data / "KuvoConfigurator.settings", "<ToolsOptions/>");
    WriteBytes(data / "KuvoConfigurator.settings.bad", "x");
    // Options of that name anywhere else are data like any other.
    WriteBytes(data / "Standard/KuvoConfigurator.settings", "kept");

    const InstallationLayout layout = InstallationLayoutOf((prefix / "bin").string());
    EXPECT_EQ(layout.root, prefix.string());
    EXPECT_EQ(layout.manifest, (data / kInstallationManifestName).string());
    std::string error;
    ASSERT_TRUE(WriteInstallationManifest(layout, error)) << error;
    // The tool's way, from the program folder, writes the same.
    const std::string written = ReadBytes(data / kInstallationManifestName);
    ASSERT_TRUE(WriteInstallationManifest((prefix / "bin").string(), error)) << error;
    EXPECT_EQ(ReadBytes(data / kInstallationManifestName), written);

    std::vector<std::string> paths;
    std::istringstream lines(written);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "# Kuvo Configurator installation manifest 1: size, XXH64 digest, path");
    while (std::getline(lines, line))
        paths.push_back(line.substr(line.find(' ') + 18));
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "bin/Configurator",
                         "bin/KuvoManifest",
                         "lib/kuvo-configurator/Standard/CPU/Cpu.so",
                         "lib/kuvo-configurator/libKuvoPlatform.so",
                         "share/kuvo-configurator/Standard/CPU/Cpu.plugin",
                         "share/kuvo-configurator/Standard/KuvoConfigurator.settings",
                     }));

    InstallationProblem problem;
    EXPECT_TRUE(CheckInstallation((prefix / "bin").string(), problem)) << problem.file;
    // What is not listed may change; what is listed may not, in any part.
    WriteBytes(prefix / "bin/other-program", "changed");
    WriteBytes(data / "KuvoConfigurator.settings", "<ToolsOptions><x/></ToolsOptions>");
    EXPECT_TRUE(CheckInstallation((prefix / "bin").string(), problem)) << problem.file;
    WriteBytes(library / "Standard/CPU/Cpu.so", "CPU");
    EXPECT_FALSE(CheckInstallation((prefix / "bin").string(), problem));
    EXPECT_EQ(problem.kind, InstallationProblem::kChanged);
    EXPECT_EQ(problem.file, (library / "Standard/CPU/Cpu.so").string());
    fs::remove(library / "Standard/CPU/Cpu.so");
    EXPECT_FALSE(CheckInstallation((prefix / "bin").string(), problem));
    EXPECT_EQ(problem.kind, InstallationProblem::kMissing);
    // The prefix moved: found again from the program's new place.
    WriteBytes(library / "Standard/CPU/Cpu.so", "cpu");
    const fs::path moved = prefix.string() + "-moved";
    fs::remove_all(moved);
    fs::rename(prefix, moved);
    EXPECT_TRUE(CheckInstallation((moved / "bin").string(), problem)) << problem.file;
    fs::remove_all(moved);
}
