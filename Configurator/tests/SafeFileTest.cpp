#include "Configurator/SafeFile.h"
#include "HostTestFolder.h"
#include "SaveFaults.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace HostTest;

namespace {

namespace pt = boost::property_tree;

class SafeFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshFolder(TestWorkFolder());
        oldMask = umask(022);
    }
    void TearDown() override { umask(oldMask); }

    std::string Path(const std::string& name) const { return dir + "/" + name; }

    // A complete new file beside the target, as the saves write one.
    std::string Source(const std::string& text) {
        const std::string source = MakeSiblingTempPath(Path("target.tvc"), "tvc");
        WriteFile(source, text);
        return source;
    }

    static mode_t Mode(const std::string& path) {
        struct stat st {};
        stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }

    // Every name in the work folder: nothing may be left beside the files.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static pt::ptree Tree(const std::string& value) {
        pt::ptree tree;
        tree.put("Root.Value", value);
        return tree;
    }

    std::string dir;
    mode_t oldMask = 0;
};

// A save through a link replaces the file the link leads to; the link stays.
TEST_F(SafeFile, ASaveThroughALinkWritesTheLinksTarget) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link name, what it names
        std::string reached;                                    // the file the save must write
    } cases[] = {
        {"absolute", {{"link.tvc", "<dir>/real.tvc"}}, "real.tvc"},
        {"relative", {{"link.tvc", "sub/real.tvc"}}, "sub/real.tvc"},
        {"chain", {{"link.tvc", "middle.tvc"}, {"middle.tvc", "sub/real.tvc"}}, "sub/real.tvc"},
        {"to nothing yet", {{"link.tvc", "sub/new.tvc"}}, "sub/new.tvc"},
    };
    for (const auto& c : cases) {
        FreshFolder(dir);
        fs::create_directories(Path("sub"));
        WriteFile(Path("real.tvc"), "old");
        WriteFile(Path("sub/real.tvc"), "old");
        for (const auto& [link, named] : c.links) {
            std::string to = named;
            if (to.rfind("<dir>", 0) == 0)
                to = dir + to.substr(5);
            fs::create_symlink(to, Path(link));
        }
        std::string errorText;
        ASSERT_TRUE(ReplaceFileWith(Path("link.tvc"), Source("new"), errorText))
            << c.name << ": " << errorText;
        EXPECT_TRUE(fs::is_symlink(Path("link.tvc"))) << c.name;
        EXPECT_EQ(ReadFile(Path(c.reached)), "new") << c.name;
        EXPECT_EQ(ReadFile(Path("link.tvc")), "new") << c.name;
    }
}

TEST_F(SafeFile, ALinkWithoutEndIsAFailedSave) {
    fs::create_symlink("b.tvc", Path("a.tvc"));
    fs::create_symlink("a.tvc", Path("b.tvc"));
    std::string errorText;
    const std::string source = Source("new");
    EXPECT_FALSE(ReplaceFileWith(Path("a.tvc"), source, errorText));
    EXPECT_EQ(errorText, "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(Path("a.tvc")));
    EXPECT_EQ(ReadFile(source), "new");
}

// The replaced file keeps its mode; a new one gets what the umask gives,
// whatever mode the written copy had (the close check's is 0600).
TEST_F(SafeFile, TheReplacedFileKeepsItsModeAndOwner) {
    const struct {
        mode_t old; // 0: no file yet
        mode_t source;
        mode_t expected;
    } cases[] = {{0600, 0644, 0600}, {0640, 0600, 0640}, {0755, 0644, 0755}, {0, 0600, 0644}};
    for (const auto& c : cases) {
        fs::remove(Path("target.tvc"));
        if (c.old) {
            WriteFile(Path("target.tvc"), "old");
            chmod(Path("target.tvc").c_str(), c.old);
        }
        const std::string source = Source("new");
        chmod(source.c_str(), c.source);
        std::string errorText;
        ASSERT_TRUE(ReplaceFileWith(Path("target.tvc"), source, errorText)) << errorText;
        EXPECT_EQ(Mode(Path("target.tvc")), c.expected) << std::oct << c.old;
        struct stat st {};
        stat(Path("target.tvc").c_str(), &st);
        EXPECT_EQ(st.st_uid, getuid());
    }
}

// A read-only file is not replaced, also where the system would let this
// user write it (root): the user marked it so.
TEST_F(SafeFile, AReadOnlyFileIsAFailedSave) {
    WriteFile(Path("target.tvc"), "old");
    chmod(Path("target.tvc").c_str(), 0444);
    const std::string source = Source("new");
    std::string errorText;
    EXPECT_FALSE(ReplaceFileWith(Path("target.tvc"), source, errorText));
    EXPECT_EQ(errorText, "Permission denied");
    EXPECT_EQ(ReadFile(Path("target.tvc")), "old");
    EXPECT_EQ(Mode(Path("target.tvc")), 0444u);

    std::string xmlError;
    EXPECT_FALSE(WriteXmlTreeSafely(Path("target.tvc"), Tree("new"), xmlError));
    EXPECT_EQ(xmlError, "XMLException Error at file \"" + Path("target.tvc") +
                            "\", line 0\n  Message: Permission denied");
    EXPECT_EQ(ReadFile(Path("target.tvc")), "old");
}

// Moving across file systems: the copy goes beside the target first and is
// moved over it; a copy that fails part way leaves the old file and nothing
// beside it.
TEST_F(SafeFile, AMoveToAnotherFileSystemCopiesBesideTheTargetFirst) {
    WriteFile(Path("target.tvc"), "old");
    chmod(Path("target.tvc").c_str(), 0600);
    {
        const std::string source = Source("new content");
        SaveFaults::RenameFailures exdev(1, EXDEV);
        std::string errorText;
        ASSERT_TRUE(ReplaceFileWith(Path("target.tvc"), source, errorText)) << errorText;
        EXPECT_EQ(exdev.Left(), 0) << "the move was tried first";
        EXPECT_EQ(ReadFile(Path("target.tvc")), "new content");
        EXPECT_EQ(Mode(Path("target.tvc")), 0600u);
        EXPECT_EQ(Names(), std::vector<std::string>{"target.tvc"}) << "the source is gone, no copy is left";
    }
    {
        const std::string source = Source(std::string(4096, 'x'));
        SaveFaults::RenameFailures exdev(1, EXDEV);
        std::string errorText;
        {
            SaveFaults::FileSizeLimit full(1024);
            EXPECT_FALSE(ReplaceFileWith(Path("target.tvc"), source, errorText));
        }
        EXPECT_NE(errorText.find("Cannot write file"), std::string::npos) << errorText;
        EXPECT_EQ(ReadFile(Path("target.tvc")), "new content");
        EXPECT_EQ(ReadFile(source), std::string(4096, 'x')) << "the source is the caller's to remove";
        fs::remove(source);
        EXPECT_EQ(Names(), std::vector<std::string>{"target.tvc"});
    }
}

// A move that fails keeps the old file as it was.
TEST_F(SafeFile, AFailedMoveKeepsTheOldFile) {
    WriteFile(Path("target.tvc"), "old");
    const std::string source = Source("new");
    SaveFaults::RenameFailures failing(1, EIO);
    std::string errorText;
    EXPECT_FALSE(ReplaceFileWith(Path("target.tvc"), source, errorText));
    EXPECT_EQ(errorText, "Input/output error");
    EXPECT_EQ(ReadFile(Path("target.tvc")), "old");
}

// A write that fails part way (a full disk) never touches the old file: it
// was written beside it. Written in place, the old file would be cut short.
TEST_F(SafeFile, AFailingWriteKeepsTheOldFile) {
    const std::string old = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root><Value>old</Value></Root>\n";
    WriteFile(Path("target.tvc"), old);
    std::string errorText;
    {
        SaveFaults::FileSizeLimit full(100);
        EXPECT_FALSE(WriteXmlTreeSafely(Path("target.tvc"), Tree(std::string(1000, 'n')), errorText));
    }
    EXPECT_EQ(errorText.rfind("XMLException Error at file \"" + Path("target.tvc") + "\", line 0", 0), 0u)
        << errorText;
    EXPECT_EQ(ReadFile(Path("target.tvc")), old);
    EXPECT_EQ(Names(), std::vector<std::string>{"target.tvc"});
}

} // namespace
