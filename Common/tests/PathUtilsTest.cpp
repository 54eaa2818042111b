/*
 * Checks the path and file helpers with tables of inputs and expected results, and with real
 * files. Two encodings run side by side: most helpers take and return code page 932 text, while
 * names on disk are UTF-8. So the file tests create their entries by native path below a fresh
 * folder and reach them through the same folder converted by Cp932. The folder tests steer the
 * results by setting HOME and XDG_CONFIG_HOME for one scope at a time.
 */
#include "Common/PathUtils.h"

#include "Common/NativePath.h"
#include "Common/testsupport/HostileXml.h"
#include "Platform/ModulePath.h"
#include "TestFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace {

// Code page 932 names whose second byte is the backslash byte: "表" and "ソフト".
const std::string kHyo = "\x95\x5C";
// Here the backslash byte is at index 1, in the middle of the name, where a byte-wise search for a
// separator would cut the first character in two. In kHyo it is the last byte, which would fool a
// test of the final byte alone.
const std::string kSofuto = "\x83\x5C\x83\x74\x83\x67";

using Parts = std::vector<std::string>;

struct PathCase {
    std::string in;
    std::string out;
};

// Gives the code page 932 form of a native path, which the helpers under test expect as argument.
std::string Cp932(const std::filesystem::path& native) {
    return FromNativePath(native.string());
}

} // namespace

// ---- Path text --------------------------------------------------------

TEST(PathUtils, SplitPath) {
    // Runs of either separator, and those at the ends, give no empty parts, and a drive such as
    // "C:" is a part like the others.
    const std::pair<std::string, Parts> cases[] = {
        {"\\a\\\\b\\", {"a", "b"}},
        {"/a//b/", {"a", "b"}},
        {"C:\\a/b", {"C:", "a", "b"}},
        {"/" + kHyo + "/x", {kHyo, "x"}},
        {kSofuto + "\\" + kHyo, {kSofuto, kHyo}},
        {"abc", {"abc"}},
        {"", {}},
        {"///", {}},
        // A lead byte with nothing after it is kept as it is.
        {"a/\x95", {"a", "\x95"}},
    };
    for (const auto& [in, expected] : cases) {
        // The list starts filled to show that SplitPath replaces its content instead of adding to
        // it, even where the input has no parts.
        Parts parts{"left over"};
        SplitPath(in, parts);
        EXPECT_EQ(parts, expected) << in;
    }
}

// The result is written with single '/' separators whatever the input used. A separator at the end
// does not count as a level of its own: "/a/b/" loses "b" and gives "/a". At the root the result
// stays "/", while a bare name has no folder and gives "".
TEST(PathUtils, GetDirectoryName) {
    const PathCase cases[] = {
        {"/a/b/c.txt", "/a/b"},
        {"/a/b/", "/a"},
        {"//a//b", "/a"},
        {"/a", "/"},
        {"/", "/"},
        {"", ""},
        {"c.txt", ""},
        {"a/b", "a"},
        {"C:\\a\\b\\c.txt", "C:/a/b"},
        {"C:\\a\\b\\", "C:/a"},
        {"\\\\server\\share\\f", "/server/share"},
        {"\\a", "/"},
        {"/a\\b/c", "/a/b"},
        {"a/" + kHyo, "a"},
        {"/" + kSofuto + "/x.c", "/" + kSofuto},
        {"/" + kHyo + "\\" + kHyo, "/" + kHyo},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDirectoryName(c.in), c.out) << c.in;
}

// A path that ends in a separator has an empty file name. GetDirectoryName drops the last folder
// of such a path, so the two results do not add up to the input again.
TEST(PathUtils, GetFileName) {
    const PathCase cases[] = {
        {"/a/b/c.txt", "c.txt"},
        {"/a/b\\c.txt", "c.txt"},
        {"C:\\a\\", ""},
        {"/a/", ""},
        {"c.txt", "c.txt"},
        {"", ""},
        {"/dir/" + kHyo, kHyo},
        {kHyo, kHyo},
        {kSofuto + ".c", kSofuto + ".c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFileName(c.in), c.out) << c.in;
}

// Only a dot within the last part counts, and it needs text on both sides: ".profile" and "b."
// have no extension. Of "b.tar.gz" just the text after the last dot is returned, without the dot.
TEST(PathUtils, GetFileExtension) {
    const PathCase cases[] = {
        {"/a/b.tar.gz", "gz"}, {"C:\\a\\b.tar.gz", "gz"},  {"/a/.profile", ""}, {"C:\\a\\.profile", ""},
        {"/a/b.", ""},         {"C:\\a\\b.", ""},          {"/a.d/b", ""},      {"C:\\a.d\\b", ""},
        {"noext", ""},         {"/x/" + kHyo + ".c", "c"}, {kHyo, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFileExtension(c.in), c.out) << c.in;
}

// Works on the whole text, unlike GetFileExtension, which finds no extension in "/a.d/b". A dot at
// the very start or the very end of the text cuts nothing, so ".b" and "b." come back unchanged.
TEST(PathUtils, RemoveFileExtension) {
    const PathCase cases[] = {
        {"/a/b.txt", "/a/b"},
        {"C:\\a\\b.txt", "C:\\a\\b"}, // the separators are left as they are
        {"/a.d/b", "/a"},             // the dot of a folder name counts
        {"C:\\a.d\\b", "C:\\a"},
        {"b.", "b."},
        {".b", ".b"},
        {"/a/b", "/a/b"},
        {"/tmp/qzt1234.tmp", "/tmp/qzt1234"},
        {kHyo + ".tvc", kHyo},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveFileExtension(c.in), c.out) << c.in;
}

// A folder whose name ends in a character with the backslash byte is no
// folder ending in a separator.
TEST(PathUtils, JoinPath) {
    // A '/' is put in only if the folder is not empty and does not already end in either
    // separator; the folder's own separators are not converted. With an empty folder the name
    // stays relative, where "/c.txt" would point to the root.
    const struct {
        std::string folder;
        std::string name;
        std::string joined;
    } cases[] = {
        {"/a/b", "c.txt", "/a/b/c.txt"},
        {"/a/b/", "c.txt", "/a/b/c.txt"},
        {"C:\\a\\", "c.txt", "C:\\a\\c.txt"},
        {"", "c.txt", "c.txt"},
        {"/", "c.txt", "/c.txt"},
        {"/a/" + kHyo, "c.txt", "/a/" + kHyo + "/c.txt"},
        {kSofuto, kHyo, kSofuto + "/" + kHyo},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinPath(c.folder, c.name), c.joined) << c.folder;
}

// Text made of separators alone keeps its first one, so "///" stays the root and does not become
// an empty path.
TEST(PathUtils, StripTrailingSeparators) {
    const PathCase cases[] = {
        {"/a/b/", "/a/b"},  {"/a/b//\\", "/a/b"}, {"/a/b", "/a/b"}, {"/", "/"},
        {"///", "/"},       {"\\\\", "\\"},       {"", ""},         {"/a/" + kHyo, "/a/" + kHyo},
        {kHyo + "/", kHyo},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripTrailingSeparators(c.in), c.out) << c.in;
}

// ---- Folders ----------------------------------------------------------

TEST(PathUtils, ModulePathAndDirectory) {
    const std::string program = GetModulePath();
    EXPECT_EQ(program, Platform::ProgramPath());
    EXPECT_EQ(GetFileName(program), "CommonTests");
    EXPECT_EQ(GetModuleDirectory(), GetDirectoryName(program));
    // equivalent() compares the folders themselves, not their spelling, so the ".." in the
    // expected path does no harm.
    EXPECT_TRUE(std::filesystem::equivalent(GetModuleDirectory(), KUVO_BIN_DIR "/../tests"));

    // The utility library is linked into the module that uses it.
    EXPECT_EQ(GetModulePath(reinterpret_cast<const void*>(&GetModulePath)), program);

    // The address decides the answer: one that lies in the shared library names that library's
    // file, not the program that loaded it.
    const void* inPlatform = reinterpret_cast<const void*>(&Platform::ProgramPath);
    EXPECT_EQ(GetFileName(GetModulePath(inPlatform)), "libKuvoPlatform.so");
    EXPECT_TRUE(std::filesystem::equivalent(GetModuleDirectory(inPlatform), KUVO_BIN_DIR));

    // A stack address belongs to no loaded module, so both functions answer with an empty path.
    int onTheStack = 0;
    EXPECT_EQ(GetModulePath(&onTheStack), "");
    EXPECT_EQ(GetModuleDirectory(&onTheStack), "");
}

TEST(PathUtils, DocumentsFolderFollowsXdgUserDirs) {
    const auto dir = FreshTestFolder("xdg");
    const std::string home = (dir / "home").string();
    const std::string docsUtf8 = "\xE6\x96\x87\xE6\x9B\xB8"; // "文書"
    const std::string docsCp932 = "\x95\xB6\x8F\x91";
    struct Case {
        const char* what;
        std::optional<std::string> userDirs; // content of ~/.config/user-dirs.dirs
        // Without a value the settings file is looked for in .config below the home folder.
        std::optional<std::string> configHome;
        // Matters for the fallback: without a usable entry the result is Documents if that folder
        // exists, otherwise the home folder itself. Where it is true beside a usable entry, the
        // case shows that the entry wins.
        bool documentsExists;
        std::string expected; // native, "<home>" stands for the home folder
    };
    // A folder named by the settings file is returned even if it was not created, as with
    // "<home>/Two". A trailing separator is dropped, so "/srv/docs/" gives "/srv/docs".
    const Case cases[] = {
        {"from $HOME", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", std::nullopt, true, "<home>/Docs"},
        {"absolute", "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", std::nullopt, false, "/srv/docs"},
        {"escaped quote", "XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\"\n", std::nullopt, false, "<home>/a\"b"},
        {"comments and others skipped",
         "# XDG_DOCUMENTS_DIR=\"$HOME/No\"\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n  "
         "XDG_DOCUMENTS_DIR=\"$HOME/Yes\"\n",
         std::nullopt, true, "<home>/Yes"},
        {"last assignment wins", "XDG_DOCUMENTS_DIR=\"$HOME/One\"\nXDG_DOCUMENTS_DIR=\"$HOME/Two\"\n",
         std::nullopt, false, "<home>/Two"},
        {"CRLF line ends", "XDG_DOCUMENTS_DIR=\"$HOME/Crlf\"\r\n", std::nullopt, false, "<home>/Crlf"},
        {"relative value ignored", "XDG_DOCUMENTS_DIR=\"Docs\"\n", std::nullopt, true, "<home>/Documents"},
        {"Japanese name", "XDG_DOCUMENTS_DIR=\"$HOME/" + docsUtf8 + "\"\n", std::nullopt, false,
         "<home>/" + docsUtf8},
        {"no file, Documents exists", std::nullopt, std::nullopt, true, "<home>/Documents"},
        {"no file, no Documents", std::nullopt, std::nullopt, false, "<home>"},
        {"XDG_CONFIG_HOME is read", std::nullopt, dir.string() + "/cfg", false, "<home>/FromCfg"},
        {"relative XDG_CONFIG_HOME ignored", "XDG_DOCUMENTS_DIR=\"$HOME/Home\"\n", "cfg", false,
         "<home>/Home"},
    };
    // This folder lies beside the home folder, not in it, so it survives the clearing of the home
    // folder in each round.
    std::filesystem::create_directories(dir / "cfg");
    WriteBytes(dir / "cfg" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/FromCfg\"\n");
    for (const Case& c : cases) {
        // Each round starts from an empty home folder. A Documents folder or settings file left by
        // an earlier case would otherwise change the fallback in a later one.
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home + "/.config");
        if (c.userDirs)
            WriteBytes(home + "/.config/user-dirs.dirs", *c.userDirs);
        if (c.documentsExists)
            std::filesystem::create_directories(home + "/Documents");
        // Both are named objects of the loop body, so the settings last until the result has been
        // compared.
        ScopedEnv homeEnv("HOME", home);
        ScopedEnv configEnv("XDG_CONFIG_HOME", c.configHome);
        std::string expected = c.expected;
        // 6 is the length of "<home>": "<home>/Docs" becomes the home folder followed by "/Docs",
        // while "/srv/docs" is compared as it stands.
        if (expected.compare(0, 6, "<home>") == 0)
            expected = home + expected.substr(6);
        EXPECT_EQ(GetMyDocumentsPath(), FromNativePath(expected)) << c.what;
    }
    // The Japanese folder comes back in code page 932.
    {
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home + "/.config");
        WriteBytes(home + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/" + docsUtf8 + "\"\n");
        ScopedEnv homeEnv("HOME", home);
        ScopedEnv configEnv("XDG_CONFIG_HOME", std::nullopt);
        // The expected bytes are spelled out here, so unlike the loop above this comparison does
        // not lean on FromNativePath for its expected value.
        EXPECT_EQ(GetFileName(GetMyDocumentsPath()), docsCp932);
    }
}

TEST(PathUtils, SpecialFolders) {
    const auto dir = FreshTestFolder("special");
    // The added '/' must not show up in the results; kept, it would give "//.config" for the
    // application data folder.
    ScopedEnv homeEnv("HOME", dir.string() + "/");
    ScopedEnv configEnv("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_PROFILE), Cp932(dir));
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_APPDATA), Cp932(dir) + "/.config");
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_PERSONAL), GetMyDocumentsPath());
    EXPECT_EQ(GetSpecialFolderPath(0x7FFF), "");
    {
        // An absolute XDG_CONFIG_HOME takes the place of .config below the home folder.
        ScopedEnv config("XDG_CONFIG_HOME", "/etc/cfg");
        EXPECT_EQ(GetSpecialFolderPath(CSIDL_APPDATA), "/etc/cfg");
    }
    // A home code page 932 cannot hold is not known, rather than a '?' folder.
    {
        // XDG_CONFIG_HOME has no value again in this scope, so the application data folder also
        // derives from this home and is unknown with it.
        ScopedEnv home("HOME", "/home/ren\xC3\xA9");
        for (int csidl : {CSIDL_PROFILE, CSIDL_APPDATA, CSIDL_PERSONAL})
            EXPECT_EQ(GetSpecialFolderPath(csidl), "") << csidl;
    }
}

// ---- Files ------------------------------------------------------------

TEST(PathUtils, CheckDataFileSizeRefusesOnlyARegularFileOverTheCap) {
    const auto dir = FreshTestFolder("datasize");
    const std::string base = Cp932(dir) + "/";
    // The two sizes sit on either side of the limit: exactly the cap is accepted, one byte more is
    // refused.
    for (const auto& [name, size] : {std::pair<const char*, unsigned long long>{"at", kMaxDataFileBytes},
                                     {"over", kMaxDataFileBytes + 1}}) {
        WriteBytes(dir / name, "x");
        // Extends the one-byte file to the wanted length without the test having to write that
        // much data.
        std::filesystem::resize_file(dir / name, size);
    }
    std::filesystem::create_directories(dir / "folder");
    // A missing file and a folder are accepted too, so a true result speaks only of the size and
    // does not mean that the file can be read.
    const std::pair<std::string, bool> cases[] = {
        {"at", true}, {"over", false}, {"missing", true}, {"folder", true}};
    for (const auto& [name, accepted] : cases) {
        std::string error;
        EXPECT_EQ(CheckDataFileSize(base + name, error), accepted) << name;
        // The error text is filled exactly when the file is refused.
        EXPECT_EQ(error.empty(), accepted) << name << ": " << error;
    }
}

TEST(PathUtils, FileExistsAndRemoveFile) {
    const auto dir = FreshTestFolder("remove");
    const std::string base = Cp932(dir) + "/";
    std::filesystem::create_directories(dir / "folder");
    WriteBytes(dir / "file", "x");
    WriteBytes(dir / "\xE8\xA1\xA8", "x"); // "表" on disk
    // FileExists follows the link and finds nothing, whereas RemoveFile acts on the link itself
    // and can still delete it.
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");

    const std::pair<std::string, bool> exists[] = {
        {"", false},         {base + "file", true},      {base + "folder", true}, {base + "missing", false},
        {base + kHyo, true}, {base + "dangling", false},
    };
    for (const auto& [path, expected] : exists)
        EXPECT_EQ(FileExists(path), expected) << path;

    struct Case {
        std::string path;
        // 0 and -1 are matched exactly; 1 stands for any result other than 0.
        int result;
        bool remains;
    };
    // A folder gives a nonzero result and yet stays, so such a result alone does not prove that
    // the path is gone.
    const Case cases[] = {
        {"", 0, false},
        {base + "missing", -1, false},
        {base + "folder", 1, true},
        {base + "file", 1, false},
        {base + kHyo, 1, false},
        {base + "dangling", 1, false}, // the link goes, never its target
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemoveFile(c.path) != 0, c.result != 0) << c.path;
        // The second call is harmless, since the path was missing before the first.
        if (c.result == -1) {
            EXPECT_EQ(RemoveFile(c.path), -1) << c.path;
        }
        if (!c.path.empty()) {
            // symlink_status looks at the link, not its target. A plain exists() would call the
            // dangling link absent even before it is removed, and the check would prove nothing.
            EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(ToNativePath(c.path))),
                      c.remains)
                << c.path;
        }
    }
}

// Every entry but "." and "..", in byte order, each with what it is: a link
// as what it names, a dangling link and a pipe as neither.
TEST(PathUtils, ListFolderGivesEveryEntryWithItsKind) {
    const auto dir = FreshTestFolder("list");
    std::filesystem::create_directories(dir / "b-folder");
    WriteBytes(dir / "a-file", "x");
    WriteBytes(dir / ".hidden", "x");
    WriteBytes(dir / "\xE8\xA1\xA8", "x"); // "表" on disk: after every ASCII name
    std::filesystem::create_symlink(dir / "b-folder", dir / "c-to-folder");
    std::filesystem::create_symlink(dir / "a-file", dir / "d-to-file");
    std::filesystem::create_symlink(dir / "nowhere", dir / "e-dangling");
    ASSERT_EQ(::mkfifo((dir / "f-pipe").c_str(), 0600), 0);

    struct Expected {
        const char* name;
        bool folder;
        bool file;
    };
    const Expected expected[] = {
        {".hidden", false, true},      {"a-file", false, true},     {"b-folder", true, false},
        {"c-to-folder", true, false},  {"d-to-file", false, true},  {"e-dangling", false, false},
        {"f-pipe", false, false},      {"\xE8\xA1\xA8", false, true},
    };
    // Takes the native path and gives native names back, so no code page 932 conversion is used
    // here.
    const std::vector<FolderEntry> entries = ListFolder(dir.string());
    // Must stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].name) << i;
        EXPECT_EQ(entries[i].folder, expected[i].folder) << expected[i].name;
        EXPECT_EQ(entries[i].file, expected[i].file) << expected[i].name;
    }
    // A missing folder and a plain file both give an empty list, so the caller cannot tell them
    // from an empty folder.
    EXPECT_TRUE(ListFolder((dir / "missing").string()).empty());
    EXPECT_TRUE(ListFolder((dir / "a-file").string()).empty());
}

// The new name comes first and the old one second; 0 means failure and any other value success.
TEST(PathUtils, RenameFileNeverReplaces) {
    const auto dir = FreshTestFolder("rename");
    const std::string base = Cp932(dir) + "/";
    WriteBytes(dir / "a", "A");
    WriteBytes(dir / "b", "B");

    EXPECT_EQ(RenameFile(base + "b", base + "a"), 0);
    EXPECT_EQ(ReadBytes(dir / "a"), "A");
    EXPECT_EQ(ReadBytes(dir / "b"), "B");

    EXPECT_NE(RenameFile(base + kHyo, base + "a"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
    EXPECT_EQ(ReadBytes(dir / "\xE8\xA1\xA8"), "A");

    EXPECT_EQ(RenameFile(base + "c", base + "missing"), 0);
    // A missing target folder is not created: the rename fails and the source stays in place.
    EXPECT_EQ(RenameFile(base + "no/such/folder/c", base + "b"), 0);
    EXPECT_EQ(ReadBytes(dir / "b"), "B");
    EXPECT_EQ(RenameFile("", base + "b"), 0);
}

TEST(PathUtils, RenameFileAcrossFileSystems) {
    // The comparison file of the closing check lives in the temporary folder,
    // often another file system than the project.
    const auto dir = FreshTestFolder("rename-xfs");
    const std::filesystem::path other = "/dev/shm";
    struct stat a {
    }, b{};
    // The device numbers must differ. On a single file system a plain rename would do, and the
    // test would pass without moving any content across.
    if (stat(dir.c_str(), &a) != 0 || stat(other.c_str(), &b) != 0 || a.st_dev == b.st_dev ||
        access(other.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no second file system to move across";
    const std::filesystem::path source = other / ("kuvo-rename-" + std::to_string(getpid()));
    std::string content(200000, '\0');
    // 7 and 256 share no factor, so the bytes run through all 256 values before repeating: 0, 7,
    // 14 up to 252, then 3. Zero bytes and line ends are thus part of the content.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 7);
    WriteBytes(source, content);
    // The first entry is the access time, the second the modification time. Both lie far in the
    // past, so a copy stamped with the current time would be noticed.
    const timespec times[2] = {{1000000000, 0}, {1200000000, 500}};
    ASSERT_EQ(utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
    WriteBytes(dir / "taken", "keep");

    // An existing target is refused across file systems as well, and the source must survive the
    // refusal.
    EXPECT_EQ(RenameFile(Cp932(dir / "taken"), Cp932(source)), 0);
    EXPECT_EQ(ReadBytes(dir / "taken"), "keep");
    EXPECT_TRUE(std::filesystem::exists(source));

    EXPECT_NE(RenameFile(Cp932(dir / "moved"), Cp932(source)), 0);
    EXPECT_FALSE(std::filesystem::exists(source));
    EXPECT_EQ(ReadBytes(dir / "moved"), content);
    struct stat moved {};
    ASSERT_EQ(stat((dir / "moved").c_str(), &moved), 0);
    EXPECT_EQ(moved.st_mtim.tv_sec, 1200000000);
    // Clears the file away if the move left it behind; removing a missing file is no error.
    std::filesystem::remove(source);
}

TEST(PathUtils, CopyFileContents) {
    const auto dir = FreshTestFolder("copy");
    const std::string base = Cp932(dir) + "/";
    // The length has to be given because of the zero byte: without it the string would end after
    // "a".
    const std::string binary("a\0b\r\n\x95\x5C\xFF", 8);
    std::string large(300000, 'x');
    // A zero byte halfway shows that a long copy does not stop at it.
    large[150000] = '\0';
    WriteBytes(dir / "src", binary);
    WriteBytes(dir / "large", large);
    WriteBytes(dir / "empty", "");
    WriteBytes(dir / "\xE8\xA1\xA8", "jp");
    std::filesystem::create_directories(dir / "folder");

    struct Case {
        const char* what;
        std::string source, target;
        std::optional<std::string> before; // target content before, if any
        bool ok;
        // Not looked at when the copy fails and the target is a folder or does not exist.
        std::string after;      // target content after
        std::string errorNames; // the error text names this file
    };
    // The failing sources show that the target may not be emptied before the source is known to be
    // readable. Copying a file onto itself succeeds and must keep the content, which emptying the
    // target first would destroy.
    const Case cases[] = {
        {"new target", "src", "t1", std::nullopt, true, binary, ""},
        {"existing target replaced", "src", "t2", std::string("old longer content"), true, binary, ""},
        {"large file", "large", "t3", std::nullopt, true, large, ""},
        {"empty source", "empty", "t4", std::string("old"), true, "", ""},
        {"code page 932 names", kHyo, kHyo + "2", std::nullopt, true, "jp", ""},
        {"missing source leaves the target alone", "missing", "t5", std::string("old"), false, "old",
         "missing"},
        {"source is a folder", "folder", "t6", std::string("old"), false, "old", "folder"},
        {"target folder missing", "src", "no/such/t7", std::nullopt, false, "", "no/such/t7"},
        {"target is a folder", "src", "folder", std::nullopt, false, "", "folder"},
        {"onto itself", "src", "src", std::nullopt, true, binary, ""},
    };
    for (const Case& c : cases) {
        const auto target = std::filesystem::path(ToNativePath(base + c.target));
        if (c.before)
            WriteBytes(target, *c.before);
        std::string error;
        EXPECT_EQ(CopyFileContents(base + c.source, base + c.target, error), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(error, "") << c.what;
            EXPECT_EQ(ReadBytes(target), c.after) << c.what;
        } else {
            // The quoted full path tells which of the two files the copy failed on: the source in
            // some cases, the target in others.
            EXPECT_NE(error.find("\"" + base + c.errorNames + "\""), std::string::npos)
                << c.what << ": " << error;
            if (std::filesystem::is_regular_file(target)) {
                EXPECT_EQ(ReadBytes(target), c.after) << c.what;
            }
        }
    }
}

// A copy takes regular files only: a device never ends, a pipe without a
// writer never answers; either is a failed copy and leaves the target alone.
TEST(PathUtils, CopyFileContentsCopiesRegularFilesOnly) {
    const auto dir = FreshTestFolder("copy-special");
    const std::string base = Cp932(dir) + "/";
    ASSERT_TRUE(HostileXml::MakePipe((dir / "pipe").string()));
    const struct { std::string source; } cases[] = {{HostileXml::kEndlessDevice}, {base + "pipe"}};
    for (const auto& c : cases) {
        // Written anew each round, so that each source is tried against an intact target.
        WriteBytes(dir / "target", "old");
        std::string error;
        EXPECT_FALSE(CopyFileContents(c.source, base + "target", error)) << c.source;
        EXPECT_EQ(error, "Cannot open file \"" + c.source + "\" for reading: not a regular file");
        EXPECT_EQ(ReadBytes(dir / "target"), "old") << c.source;
    }
}

TEST(PathUtils, CopyFileTime) {
    const auto dir = FreshTestFolder("times");
    const std::string base = Cp932(dir) + "/";
    WriteBytes(dir / "src", "s");
    WriteBytes(dir / "dst", "d");
    // Seconds and nanoseconds differ between the two times, so mixing up access and modification
    // time, or dropping the fraction, would fail the checks below.
    const timespec times[2] = {{1100000000, 123456789}, {1300000000, 987654321}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir / "src").c_str(), times, 0), 0);

    // The target comes first and the source second, as with RenameFile, but here the result is a
    // plain true or false.
    EXPECT_TRUE(CopyFileTime(base + "dst", base + "src"));
    struct stat st {};
    ASSERT_EQ(stat((dir / "dst").c_str(), &st), 0);
    EXPECT_EQ(st.st_atim.tv_sec, 1100000000);
    EXPECT_EQ(st.st_atim.tv_nsec, 123456789);
    EXPECT_EQ(st.st_mtim.tv_sec, 1300000000);
    EXPECT_EQ(st.st_mtim.tv_nsec, 987654321);

    EXPECT_FALSE(CopyFileTime(base + "dst", base + "missing"));
    EXPECT_FALSE(CopyFileTime(base + "missing", base + "src"));
}
