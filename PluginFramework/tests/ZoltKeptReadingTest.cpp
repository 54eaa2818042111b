/*
 * Checks that a result kept on disk is handed back only while the files it was made from are
 * unchanged, and that the pieces of its byte format read back as written. The fixture points the
 * user's cache into the test folder and keeps one reading there; each lookup then goes through a
 * new object of the same kind and texts, so the answer comes from disk and not from memory. The
 * order is to write the files, wait until they are settled, name them, then keep. The last test
 * needs no files: bytes go straight from the writer to the reader.
 */
#include "PluginFramework/ZoltKeptReading.h"

#include "Platform/testsupport/SettledFiles.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A reading's files: one read, one looked for and not found, a folder
// listed; the user's cache in the same test folder.
class KeptReading : public ::testing::Test {
protected:
    void SetUp() override {
        work = testsupport::TestWorkFolder("kept");
        // Set before a test makes its first CZoltKeptReading, and overwriting a value already
        // there, so kept files land in the test folder.
        ASSERT_EQ(setenv("XDG_CACHE_HOME", (work + "/cache").c_str(), 1), 0);
    }

    // The files as a reading found them, settled (older than a change
    // could hide in), and what it made of them kept.
    void KeepSettled() {
        // Each call restores the same starting state, so a loop can change the files and call this
        // again.
        testsupport::WriteFile(work + "/read.h", "typedef int A_T;\n");
        fs::remove(work + "/absent.h");
        fs::remove_all(work + "/listed");
        testsupport::WriteFile(work + "/listed/one.lua", "-- one\n");
        // After the last write and before Keep, because Keep refuses files changed just now.
        testsupport::WaitUntilSettled(work);
        CZoltKeptReading kept("test", {work});
        Look(kept);
        ASSERT_TRUE(kept.Keep("the names"));
    }

    void Look(CZoltKeptReading& kept) const {
        kept.Looked(work + "/read.h");
        kept.Looked(work + "/absent.h");
        kept.Listed(work + "/listed");
    }

    bool Found(std::string& payload) const { return CZoltKeptReading("test", {work}).Find(payload); }

    std::string work;
};

TEST_F(KeptReading, FoundWhileNothingItLookedAtChanged) {
    KeepSettled();
    std::string payload;
    ASSERT_TRUE(Found(payload));
    EXPECT_EQ(payload, "the names");
    // Another reading, of another kind or of other files, is not this one.
    EXPECT_FALSE(CZoltKeptReading("other", {work}).Find(payload));
    // The same folder with one more text beside it makes another key.
    EXPECT_FALSE(CZoltKeptReading("test", {work, "more"}).Find(payload));
    // The text held "the names" before the two misses, so a failed Find empties it.
    EXPECT_EQ(payload, "");
}

TEST_F(KeptReading, AnyChangeToWhatItLookedAtSetsItAside) {
    // The first row swaps A_T for B_T in a text of 17 bytes both times, so the size alone cannot
    // tell; the rename leaves the folder with one entry, as before.
    const struct {
        const char* what;
        std::function<void(const std::string&)> change;
    } changes[] = {
        {"the file rewritten at its size",
         [](const std::string& w) { testsupport::WriteFile(w + "/read.h", "typedef int B_T;\n"); }},
        {"the file removed", [](const std::string& w) { fs::remove(w + "/read.h"); }},
        {"the file looked for made",
         [](const std::string& w) { testsupport::WriteFile(w + "/absent.h", ""); }},
        {"an entry added to the folder",
         [](const std::string& w) { testsupport::WriteFile(w + "/listed/two.lua", ""); }},
        {"an entry of the folder renamed",
         [](const std::string& w) { fs::rename(w + "/listed/one.lua", w + "/listed/uno.lua"); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        KeepSettled();
        std::string payload;
        // Found once before the change, so the miss after it can only come from that change.
        ASSERT_TRUE(Found(payload));
        change.change(work);
        EXPECT_FALSE(Found(payload));
    }
}

TEST_F(KeptReading, NothingIsKeptOfFilesChangedJustNow) {
    // Its time ahead of the clock: changed no earlier than now, however
    // slowly the test runs.
    testsupport::WriteFile(work + "/read.h", "typedef int A_T;\n");
    fs::last_write_time(work + "/read.h", fs::file_time_type::clock::now() + std::chrono::seconds(30));
    CZoltKeptReading kept("test", {work});
    kept.Looked(work + "/read.h");
    EXPECT_FALSE(kept.Keep("the names"));
    // A refused Keep leaves no file for a later lookup to take.
    EXPECT_FALSE(fs::exists(kept.File()));
    std::string payload;
    EXPECT_FALSE(Found(payload));
}

TEST_F(KeptReading, ADamagedKeptFileIsReadAgainNeverTaken) {
    KeepSettled();
    const std::string file = CZoltKeptReading("test", {work}).File();
    const std::string whole = testsupport::ReadFile(file);
    ASSERT_GT(whole.size(), 40u);
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"its digest cut", whole.substr(0, whole.size() - 3)},
        {"a byte changed",
         [&] {
             std::string bytes = whole;
             // One bit flipped in the middle and the length left as it was: only a check of the
             // content notices.
             bytes[bytes.size() / 2] ^= 0x20;
             return bytes;
         }()},
        {"another format", "KZKEPT99" + whole.substr(8)},
        {"bytes after it", whole + "x"},
    };
    for (const auto& damage : damaged) {
        SCOPED_TRACE(damage.what);
        testsupport::WriteFile(file, damage.bytes);
        // Text that must be gone after the miss.
        std::string payload = "before";
        EXPECT_FALSE(Found(payload));
        EXPECT_EQ(payload, "");
    }
}

TEST(KeptPieces, ReadBackInOrderAndNothingPastTheEnd) {
    CZoltKeptWriter out;
    out.Number(7);
    out.Text("seven");
    out.Text("");
    CZoltKeptReader in(out.Bytes());
    std::uint64_t number = 0;
    std::string_view text;
    ASSERT_TRUE(in.Number(number));
    EXPECT_EQ(number, 7u);
    ASSERT_TRUE(in.Text(text));
    EXPECT_EQ(text, "seven");
    ASSERT_TRUE(in.Text(text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(in.Done());
    // Done still held here; reading on at the end fails, and Good stays false from then on.
    EXPECT_FALSE(in.Number(number));
    EXPECT_FALSE(in.Good());

    // A length past the end, and a number cut short, fail and stay failed.
    CZoltKeptWriter longer;
    // Text takes the first number as its length: 1000 bytes are asked for where only the second
    // number follows.
    longer.Number(1000);
    longer.Number(1);
    CZoltKeptReader past(longer.Bytes());
    EXPECT_FALSE(past.Text(text));
    EXPECT_FALSE(past.Number(number));
    EXPECT_FALSE(past.Done());
    CZoltKeptReader cut(std::string_view("\x01\x02\x03", 3));
    EXPECT_FALSE(cut.Number(number));
}

} // namespace
