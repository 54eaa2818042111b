// The names of the installed headers are kept in the user's cache between
// runs: taken back, they answer every question as the headers read do, and
// a header changed since is read again.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdNames.h"

#include "Platform/testsupport/SettledFiles.h"
#include "PluginFramework/ZoltCImplementationNames.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The first test works on a copy of this header because it changes the text; the second reads it
// in place.
const std::string kInstalledHeader =
    std::string(KUVO_SOURCE_DIR) + "/Plugins/Kernel/KuvoStdKnlCortexA/data/Templates/kernel_types.h";

// Every identifier of a text, once.
std::set<std::string> WordsOf(const std::string& text) {
    // Takes every run of letters, digits and underscores, so numbers and words inside comments are
    // collected too. That does no harm, as the names are only questions put to two readers whose
    // answers must agree.
    std::set<std::string> words;
    for (size_t i = 0; i < text.size();) {
        size_t end = i;
        // The cast matters for bytes above 0x7F: isalnum is undefined for a negative char.
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        if (end > i)
            words.insert(text.substr(i, end - i));
        // Steps over one character when no word starts here. For "a+b1", i goes 0, 1, 2, 4 and the
        // words are "a" and "b1".
        i = end > i ? end : i + 1;
    }
    return words;
}

// The inode of the kept file: a reading that reads the headers again writes
// it anew, one that takes it back leaves it.
ino_t KeptInode(const std::string& folder) {
    // With an error code, a folder that does not exist yet gives an empty iteration instead of an
    // exception, and the function answers 0 for nothing kept.
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(folder + "/kuvo-configurator/readings", none)) {
        struct stat info {};
        // The first entry that can be read decides, so the answer is meaningful only while the
        // folder holds a single reading.
        if (::stat(entry.path().c_str(), &info) == 0)
            return info.st_ino;
    }
    return 0;
}

TEST(KernelKeptNames, TheInstalledHeadersTakenBackAnswerAsTheyReadUntilOneChanges) {
    const std::string work = testsupport::TestWorkFolder("kept");
    const std::string cache = work + "/cache";
    // Points the cache into the test's own folder, away from the user's. It has to be set before
    // the first reading, which writes there.
    ASSERT_EQ(setenv("XDG_CACHE_HOME", cache.c_str(), 1), 0);
    const std::string header = work + "/Templates/kernel_types.h";
    const std::string text = testsupport::ReadFile(kInstalledHeader);
    testsupport::WriteFile(header, text);
    // Nothing is kept of a header changed just now.
    testsupport::WaitUntilSettled(work);

    // The first reader fills the cache and the second must be served from it, which the unchanged
    // inode shows.
    CKernelStdNames read;
    read.ReadInstalledHeaders({header});
    const ino_t written = KeptInode(cache);
    // Without this, a cache that never kept anything would pass the comparison below as 0 equal to
    // 0.
    ASSERT_NE(written, 0u);
    CKernelStdNames taken;
    taken.ReadInstalledHeaders({header});
    EXPECT_EQ(KeptInode(cache), written);

    EXPECT_TRUE(taken.HeadersRead());
    EXPECT_EQ(taken.IncludesRead(), read.IncludesRead());
    // The header's own words are joined by names it may not define, so that an unknown name is
    // compared as well as a known one.
    std::set<std::string> names = WordsOf(text);
    for (const char* name : {"kernel_cfg_c", "NULL", "int32_t", "size_t", "my_task", "printf", "ID_TASK1"})
        names.insert(name);
    size_t defined = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const KernelStdDefinedName* a = read.Find(name);
        const KernelStdDefinedName* b = taken.Find(name);
        // Both must know the name or neither; a mismatch is fatal because the fields are read
        // through both pointers next.
        ASSERT_EQ(a == nullptr, b == nullptr);
        if (a) {
            ++defined;
            EXPECT_EQ(int(a->kind), int(b->kind));
            EXPECT_EQ(a->parameters, b->parameters);
            EXPECT_EQ(a->origin, b->origin);
            EXPECT_EQ(a->type, b->type);
        }
        const CZoltCSeenNames::Name* c = read.FindSeen(name);
        const CZoltCSeenNames::Name* d = taken.FindSeen(name);
        ASSERT_EQ(c == nullptr, d == nullptr);
        if (c) {
            EXPECT_EQ(int(c->kind), int(d->kind));
            EXPECT_EQ(c->origin, d->origin);
        }
        EXPECT_EQ(taken.TypeOf(name), read.TypeOf(name));
        // Asked for every word, whether or not it is a structure's tag, since the answer for a tag
        // that does not exist has to agree too.
        EXPECT_EQ(taken.TypeOf("struct " + name), read.TypeOf("struct " + name));
        EXPECT_EQ(taken.IsIncomplete("struct " + name), read.IsIncomplete("struct " + name));
    }
    // If both readers knew almost nothing, all the comparisons above would still pass; this makes
    // sure that real definitions were compared.
    EXPECT_GT(defined, 50u);

    // A kept file damaged or cut short is read anew, and answers as the header does.
    std::string keptFile;
    for (const auto& entry : fs::directory_iterator(cache + "/kuvo-configurator/readings"))
        keptFile = entry.path().string();
    const std::string whole = testsupport::ReadFile(keptFile);
    // Half the file, the file without its last byte, and the file with four bytes in the middle
    // overwritten. The last keeps its length, so the size alone cannot give it away.
    const std::string damages[] = {whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1),
                                   std::string(whole).replace(whole.size() / 2, 4, "\xFF\xFF\xFF\x7F")};
    for (const std::string& damaged : damages) {
        // Written again for each damage, because the reading before it may have replaced the kept
        // file.
        testsupport::WriteFile(keptFile, damaged);
        CKernelStdNames again;
        again.ReadInstalledHeaders({header});
        EXPECT_TRUE(again.HeadersRead());
        for (const std::string& name : names) {
            // The measure is the first reader, which was filled from the header before any damage
            // was done.
            const KernelStdDefinedName* a = read.Find(name);
            const KernelStdDefinedName* b = again.Find(name);
            ASSERT_EQ(a == nullptr, b == nullptr) << name;
            if (a) {
                EXPECT_EQ(int(a->kind), int(b->kind)) << name;
                EXPECT_EQ(a->origin, b->origin) << name;
                EXPECT_EQ(a->type, b->type) << name;
            }
            EXPECT_EQ(read.FindSeen(name) == nullptr, again.FindSeen(name) == nullptr) << name;
        }
    }

    // A header changed since is read again, and what it now defines is seen.
    testsupport::WriteFile(header, text + "#define KEPT_ADDED_MACRO 1\n");
    CKernelStdNames changed;
    changed.ReadInstalledHeaders({header});
    ASSERT_NE(changed.Find("KEPT_ADDED_MACRO"), nullptr);
    // The origin is the header's file name without its folder.
    EXPECT_EQ(changed.Find("KEPT_ADDED_MACRO")->origin, "kernel_types.h");
}

// The compiler's names answer as the implementation's table gives them,
// whatever else is read; the kernel's own names stand over a header's; and
// names copied answer as the original did, after it is gone.
TEST(KernelKeptNames, TheCompilersNamesAnswerAsTheTableAndACopyStandsAlone) {
    const std::string work = testsupport::TestWorkFolder("copy");
    const std::string header = work + "/own.h";
    // KERNEL_ID_H is defined here on purpose: it is one of the kernel's own names, and the answer
    // must still give kernel_id.h as its origin and not own.h.
    testsupport::WriteFile(header, "#define KERNEL_ID_H 1\n#define OWN_MACRO(a, b) a\ntypedef unsigned char own_t;\n"
                                   "#define TMAX_OWN 3\n");
    // Held by pointer so that it can be destroyed before the copy is questioned.
    auto original = std::make_unique<CKernelStdNames>();
    ASSERT_TRUE(original->ReadHeader(kInstalledHeader));
    ASSERT_TRUE(original->ReadHeader(header));
    CKernelStdNames copy = *original;
    // Has read no header at all, which shows that the compiler's names do not depend on a reading.
    const CKernelStdNames none;
    // The cast gives both elements the same pointer type; a braced list of a const and a non-const
    // pointer would not compile here.
    for (const CKernelStdNames* names : {&none, static_cast<const CKernelStdNames*>(original.get())}) {
        size_t compiler = 0;
        for (const ZoltCImplementationName& entry : ZoltCImplementationNames()) {
            // An entry with an origin comes from a header, not from the compiler itself, and is
            // left out.
            if (entry.origin)
                continue;
            ++compiler;
            const KernelStdDefinedName* found = names->Find(entry.name);
            ASSERT_NE(found, nullptr) << entry.name;
            const bool same = entry.kind == ZoltCNameKind::kType || entry.kind == ZoltCNameKind::kConstant ||
                              entry.kind == ZoltCNameKind::kNullPointer || entry.kind == ZoltCNameKind::kEmpty ||
                              entry.kind == ZoltCNameKind::kFunctionMacro;
            // The five kinds are translated by their distance from kType, so they must stand in
            // the same order in both enumerations: kType itself has distance 0 and stays kType.
            // Any other kind is expected as kNoValue.
            EXPECT_EQ(int(found->kind), same ? int(entry.kind) - int(ZoltCNameKind::kType) + int(KernelStdNameKind::kType)
                                             : int(KernelStdNameKind::kNoValue))
                << entry.name;
            EXPECT_EQ(found->parameters, entry.parameters) << entry.name;
            EXPECT_EQ(found->origin, "") << entry.name;
            EXPECT_EQ(found->type, "") << entry.name;
        }
        EXPECT_GT(compiler, 300u);
    }
    // The checks below pick entries by position, 0 to 3 and 7, so new names belong at the end.
    const char* const names[] = {"KERNEL_ID_H", "OWN_MACRO", "own_t", "TMAX_OWN", "TMAX_TPRI", "NULL",
                                 "ID", "my_task", "_kernel_x", "__GNUC__"};
    std::vector<std::string> before;
    // Puts a whole answer into one string: kind, parameters, origin, type and the result of
    // TypeOf. For own_t the last two are both "unsigned char"; for a macro both are empty, which
    // leaves the two trailing spaces in the expected texts.
    const auto describe = [](const CKernelStdNames& from, const char* name) {
        const KernelStdDefinedName* found = from.Find(name);
        return found ? std::to_string(int(found->kind)) + " " + std::to_string(found->parameters) + " " +
                           found->origin + " " + found->type + " " + from.TypeOf(name)
                     : std::string("none");
    };
    for (const char* name : names)
        before.push_back(describe(*original, name));
    EXPECT_EQ(before[0], std::to_string(int(KernelStdNameKind::kKernel)) + " 0 kernel_id.h  ");
    EXPECT_EQ(before[1], std::to_string(int(KernelStdNameKind::kFunctionMacro)) + " 2 own.h  ");
    EXPECT_EQ(before[2], std::to_string(int(KernelStdNameKind::kType)) + " 0 own.h unsigned char unsigned char");
    EXPECT_EQ(before[3], std::to_string(int(KernelStdNameKind::kConstant)) + " 0 own.h  ");
    EXPECT_EQ(before[7], "none");
    // From here on, anything the copy still shared with the original by pointer would be gone.
    original.reset();
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(describe(copy, names[i]), before[i]) << names[i];
}

} // namespace
