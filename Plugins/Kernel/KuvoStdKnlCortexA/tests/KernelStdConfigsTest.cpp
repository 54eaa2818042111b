/*
 * Checks how the kernel's configuration is read from project files, written back and exported.
 * Most tests put a small or stored file into a work folder, run one call of the configs on it and
 * compare the lists, the returned errors or the bytes of the file. The rules that recur are that
 * the first object of an identity wins, that a failed call leaves both memory and file as they
 * were, and that saving replaces the section and leaves the rest of the file alone. Reading
 * without a tree is held against the objects a property tree gives for the same text.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdConfigs.h"

#include "Platform/MessageBox.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <boost/property_tree/xml_parser.hpp>

#include <sstream>

using namespace Kernel::Standard;
using namespace testsupport;

namespace {

// The errors of the calls that only their result is asked of.
ZoltErrors ignored;

// The search goes on one character behind each hit, so overlapping hits count as well. The texts
// looked for here begin with "<" and cannot overlap themselves.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Comparing whole files also covers what no object holds: indentation, line ends, the order of
// elements and the parts outside the section.
TEST(KernelConfigs, SectionLoadsAndSavesByteIdentically) {
    const std::string dir = TestWorkFolder();
    // Saving writes into the project, so the test works on a copy and keeps the stored file as the
    // expected result.
    const std::string project = CopyTestData("project.tvc", dir, "KuvoProject.tvc");
    CKernelStdConfigs configs(nullptr);
    ASSERT_TRUE(configs.Load(project.c_str(), nullptr, ignored));
    EXPECT_EQ(configs.tasks.size(), 3u);
    EXPECT_EQ(configs.overrunHandlers.size(), 1u);
    EXPECT_EQ(configs.fixedMemPools.size(), 2u);

    // Into the file it came from: the section is replaced, not added.
    ASSERT_TRUE(configs.Save(project.c_str(), nullptr, ignored));
    EXPECT_EQ(ReadFile(project), ReadFile(TestDataFile("project.tvc")));
    // A second save finds the section the first one wrote; had that added a line or a blank, the
    // files would drift apart here.
    ASSERT_TRUE(configs.Save(project.c_str(), nullptr, ignored));
    EXPECT_EQ(ReadFile(project), ReadFile(TestDataFile("project.tvc")));

    // Into the file the host has just written.
    const std::string fresh = CopyTestData("host.tvc", dir, "Fresh.tvc");
    // This file does not have the section yet, and the result must still equal the project that
    // was loaded: the section has to land in the same place with the same layout.
    ASSERT_TRUE(configs.Save(fresh.c_str(), nullptr, ignored));
    EXPECT_EQ(ReadFile(fresh), ReadFile(TestDataFile("project.tvc")));
}

TEST(KernelConfigs, ExportWritesWordsAndTotals) {
    const std::string dir = TestWorkFolder();
    CKernelStdConfigs configs(nullptr);
    ASSERT_TRUE(configs.Load(TestDataFile("project.tvc").c_str(), nullptr, ignored));
    const std::string exported = CopyTestData("host.xml", dir, "KuvoProject.xml");
    // The export goes into a copy of a file prepared by the host, as saving does, and the result
    // is compared whole.
    ASSERT_TRUE(configs.Export(exported.c_str(), nullptr, ignored));
    EXPECT_EQ(ReadFile(exported), ReadFile(TestDataFile("project.expected.xml")));
    // The project file keeps the user's values.
    const std::string project = ReadFile(TestDataFile("project.tvc"));
    // The stored project has 2 for this maximum and three tasks; the export writes 5. Written into
    // the project, the total would be taken for the user's own value at the next load.
    EXPECT_NE(project.find("<CFG_TSKID_MAX>2</CFG_TSKID_MAX>"), std::string::npos);
    EXPECT_NE(ReadFile(exported).find("<CFG_TSKID_MAX>5</CFG_TSKID_MAX>"), std::string::npos);
}

TEST(KernelConfigs, ImportsTheOldLayout) {
    const std::string dir = TestWorkFolder();
    CKernelStdConfigs configs(nullptr);
    ASSERT_TRUE(configs.LoadOldFormat(TestDataFile("old.tvc").c_str(), ignored));
    // The old file has an overrun handler that this reading leaves out, so the list must be empty
    // before the save below.
    EXPECT_TRUE(configs.overrunHandlers.empty());
    const std::string saved = CopyTestData("host.tvc", dir, "Migrated.tvc");
    ASSERT_TRUE(configs.Save(saved.c_str(), nullptr, ignored));
    // The same project as the current layout holds, without the overrun handler.
    std::string expected = ReadFile(TestDataFile("project.tvc"));
    // The expected text is the current project with the handler's element cut out, from the
    // indentation before its start tag to the line end behind its end tag. Leaving either of them
    // in would leave a stray blank or line and fail the comparison.
    const size_t from = expected.find("    <OverrunHandler");
    const size_t to = expected.find("</OverrunHandler>\n") + std::string("</OverrunHandler>\n").size();
    expected.erase(from, to - from);
    EXPECT_EQ(ReadFile(saved), expected);
    // The 2.x reading drops its second ID_IDLE task and its overrun handler as
    // it always did: nothing of them is kept for validation.
    EXPECT_TRUE(configs.GetReadLog().GetDropped().empty());
}

// A second element of an identity is left out, as before, and the read log
// keeps it with the first: the place of each among the section's elements of
// their name, and where a kind has one, the handler that tells them apart.
TEST(KernelConfigs, ObjectsLeftOutAreKeptInTheReadLog) {
    // Places are counted per element name, from 1, over all elements, dropped ones included. The
    // tasks stand at 1, 2 and 3 even with semaphores between them, and the semaphores S, T, S
    // likewise, so the repeated ID_S is dropped at 3 and not at 2.
    const std::string path = TestWorkFolder() + "/twice.tvc";
    WriteFile(path, "<KuvoProject><Kernel>"
                    "<Task CFG_TSKID=\"ID_A\"><CFG_TASK>a</CFG_TASK></Task>"
                    "<Semaphore CFG_SEMID=\"ID_S\"/><Semaphore CFG_SEMID=\"ID_T\"/>"
                    "<Task CFG_TSKID=\"ID_A\"><CFG_TASK>b</CFG_TASK></Task>"
                    "<Semaphore CFG_SEMID=\"ID_S\"/>"
                    "<IntHandler><CFG_INHNO>36</CFG_INHNO><CFG_INTHDR>x</CFG_INTHDR></IntHandler>"
                    "<IntHandler><CFG_INHNO>36</CFG_INHNO><CFG_INTHDR>y</CFG_INTHDR></IntHandler>"
                    "<Task CFG_TSKID=\"ID_A\"><CFG_TASK>a</CFG_TASK></Task>"
                    "</Kernel></KuvoProject>");
    CKernelStdConfigs configs(nullptr);
    ASSERT_TRUE(configs.Load(path.c_str(), nullptr, ignored));
    // Eight elements give four objects: one task, two semaphores and one interrupt handler. The
    // other four are in the log.
    EXPECT_EQ(configs.tasks.size(), 1u);
    EXPECT_EQ(configs.tasks[0].task(), "a");
    EXPECT_EQ(configs.semaphores.size(), 2u);
    EXPECT_EQ(configs.intHandlers.size(), 1u);
    const std::vector<ZoltDroppedObject>& dropped = configs.GetReadLog().GetDropped();
    // The loop below indexes the expected rows by the log's size, so a longer log must end the
    // test here.
    ASSERT_EQ(dropped.size(), 4u);
    const struct {
        const char* object;
        const char* key;
        const char* value;
        // The places of the first element, which stays, and of the repeated one. Both tasks left
        // out name place 1 as kept: the third is compared with the object that stayed, not with
        // the second.
        size_t kept, dropped;
        // Empty for a kind without such a detail, as with the semaphore; the two texts are then
        // empty too.
        const char* detailKey;
        const char* keptDetail;
        const char* droppedDetail;
    } expected[] = {
        {"Task ID_A", "CFG_TSKID", "ID_A", 1, 2, "CFG_TASK", "a", "b"},
        {"Semaphore ID_S", "CFG_SEMID", "ID_S", 1, 3, "", "", ""},
        {"IntHandler 36", "CFG_INHNO", "36", 1, 2, "CFG_INTHDR", "x", "y"},
        {"Task ID_A", "CFG_TSKID", "ID_A", 1, 3, "CFG_TASK", "a", "a"},
    };
    // The log follows the file across the kinds, which is why the semaphore stands between the
    // handler and the first task, and the last task at the end.
    for (size_t i = 0; i < dropped.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dropped[i].object, expected[i].object);
        EXPECT_EQ(dropped[i].key, expected[i].key);
        EXPECT_EQ(dropped[i].value, expected[i].value);
        EXPECT_EQ(dropped[i].kept, expected[i].kept);
        EXPECT_EQ(dropped[i].dropped, expected[i].dropped);
        EXPECT_EQ(dropped[i].detailKey, expected[i].detailKey);
        EXPECT_EQ(dropped[i].keptDetail, expected[i].keptDetail);
        EXPECT_EQ(dropped[i].droppedDetail, expected[i].droppedDetail);
    }
    // A second reading starts anew.
    ASSERT_TRUE(configs.Load(TestDataFile("project.tvc").c_str(), nullptr, ignored));
    EXPECT_TRUE(configs.GetReadLog().GetDropped().empty());
}

struct LoadCase {
    const char* name;
    const char* content;
    // The sizes the four lists must have after loading.
    size_t tasks, devs, intHandlers, overrunHandlers;
};

// The first case needs its second half: id_a differs from ID_A in case alone and is an object of
// its own, so two tasks stay out of three.
TEST(KernelConfigs, LoadingRules) {
    const LoadCase cases[] = {
        {"duplicate task IDs keep the first",
         R"(<KuvoProject><Kernel><Task CFG_TSKID="ID_A"><CFG_TASK>first</CFG_TASK></Task>)"
         R"(<Task CFG_TSKID="ID_A"><CFG_TASK>second</CFG_TASK></Task><Task CFG_TSKID="id_a"/></Kernel></KuvoProject>)",
         2, 0, 0, 0},
        {"interrupt handlers are told apart by number",
         R"(<KuvoProject><Kernel><IntHandler><CFG_INHNO>5</CFG_INHNO><CFG_INTHDR>a</CFG_INTHDR></IntHandler>)"
         R"(<IntHandler><CFG_INHNO>5</CFG_INHNO><CFG_INTHDR>b</CFG_INTHDR></IntHandler>)"
         R"(<IntHandler><CFG_INHNO>6</CFG_INHNO><CFG_INTHDR>a</CFG_INTHDR></IntHandler></Kernel></KuvoProject>)",
         0, 0, 2, 0},
        {"any element order",
         R"(<KuvoProject><Kernel><Dev CFG_DEVID="D"/><Task CFG_TSKID="T"/><General/><Other/></Kernel></KuvoProject>)",
         1, 1, 0, 0},
        {"overrun handlers load whatever CFG_OVR_ENA says",
         R"(<KuvoProject><Kernel><Misc><CFG_OVR_ENA>false</CFG_OVR_ENA></Misc>)"
         R"(<OverrunHandler><CFG_OVRHDR>o</CFG_OVRHDR></OverrunHandler></Kernel></KuvoProject>)",
         0, 0, 0, 1},
        {"objects used by other plug-ins load as well",
         R"(<KuvoProject><Kernel><Task CFG_TSKID="N"><net_use/></Task></Kernel></KuvoProject>)", 1, 0, 0, 0},
        {"only attributes: the section is read with defaults",
         R"(<KuvoProject><Kernel fileversion="301"/></KuvoProject>)", 0, 0, 0, 0},
    };
    const std::string dir = TestWorkFolder();
    for (const auto& c : cases) {
        const std::string path = dir + "/case.tvc";
        WriteFile(path, c.content);
        CKernelStdConfigs configs(nullptr);
        // A task put in before the load must be gone afterwards, also in the cases that expect
        // none: loading replaces the lists and does not add to them.
        configs.tasks.push_back(CZoltTask());
        ASSERT_TRUE(configs.Load(path.c_str(), nullptr, ignored)) << c.name;
        EXPECT_EQ(configs.tasks.size(), c.tasks) << c.name;
        EXPECT_EQ(configs.devs.size(), c.devs) << c.name;
        EXPECT_EQ(configs.intHandlers.size(), c.intHandlers) << c.name;
        EXPECT_EQ(configs.overrunHandlers.size(), c.overrunHandlers) << c.name;
        // Of the cases, just the one with repeated task IDs expects two tasks; for it the kept one
        // must be the first and not the last.
        if (c.tasks == 2) {
            EXPECT_EQ(configs.tasks[0].task(), "first");
        }
    }
}

// The section's objects are read without a tree; each must be the object
// its element's tree gives: references, CDATA, blanks around numbers,
// unreadable and absent values, a key given twice, flags as words or digits.
TEST(KernelConfigs, ObjectsReadWithoutATreeAreTheObjectsOfTheirTrees) {
    // Each kind with an element in the section is here at least once, and no identity is repeated.
    // The reader therefore drops nothing, and its lists can be compared with the elements one to
    // one.
    const std::string content =
        R"(<KuvoProject><Kernel>)"
        R"(<OverrunHandler name="u&amp;1"><CFG_OVRHDR><![CDATA[ovr]]>_h</CFG_OVRHDR><CFG_OVRATR> 1 </CFG_OVRATR></OverrunHandler>)"
        R"(<Task CFG_TSKID="ID_&#x41;" externaluse="1" objname="t"><CFG_TASK>ta<!-- x -->sk</CFG_TASK>)"
        R"(<CFG_ITSKPRI>-1</CFG_ITSKPRI><CFG_TSKATR>255</CFG_TSKATR><CFG_STKSZ>4294967295</CFG_STKSZ></Task>)"
        R"(<Task CFG_TSKID="ID_B" externaluse="yes"><CFG_STKSZ>4294967296</CFG_STKSZ><CFG_STKSZ>8</CFG_STKSZ></Task>)"
        R"(<Semaphore CFG_SEMID="S"><CFG_ISEMCNT>2</CFG_ISEMCNT><CFG_SEMATR>x</CFG_SEMATR></Semaphore>)"
        R"(<EventFlag CFG_FLGID="F"><CFG_IFLGPTN>0x1F</CFG_IFLGPTN></EventFlag><EventFlag CFG_FLGID="G"/>)"
        R"(<DataQueue CFG_DTQID="D"><CFG_DTQCNT/></DataQueue>)"
        R"(<Mailbox CFG_MBXID="M"><CFG_MBXATR>3</CFG_MBXATR><CFG_MAXMPRI>4</CFG_MAXMPRI></Mailbox>)"
        R"(<Mutex CFG_MTXID="X"><CFG_MTXATR>3</CFG_MTXATR></Mutex>)"
        R"(<MessageBuffer CFG_MBFID="B"><CFG_MBFSZ>64</CFG_MBFSZ></MessageBuffer>)"
        R"(<Rendezvous CFG_PORID="P"><CFG_MAXRMSZ>9</CFG_MAXRMSZ></Rendezvous>)"
        R"(<FixedMemPool CFG_MPFID="F1"><CFG_MPFDIRECT> false </CFG_MPFDIRECT><CFG_MPFEXP>sizeof(x) &lt; 8</CFG_MPFEXP></FixedMemPool>)"
        R"(<FixedMemPool CFG_MPFID="F2"><CFG_MPFDIRECT>0</CFG_MPFDIRECT><CFG_BLKSZ>16</CFG_BLKSZ></FixedMemPool>)"
        R"(<VariableMemPool CFG_MPLID="V"/>)"
        R"(<CyclicHandler CFG_CYCID="C"><CFG_CYCHDR>c</CFG_CYCHDR><CFG_CYCEXINF>&quot;e&quot;</CFG_CYCEXINF></CyclicHandler>)"
        R"(<AlarmHandler CFG_ALMID="A"><CFG_ALMHDR>a<b>x</b>b</CFG_ALMHDR></AlarmHandler>)"
        R"(<IntHandler><CFG_INHNO>7</CFG_INHNO><CFG_INHIMASK>3</CFG_INHIMASK></IntHandler>)"
        R"(<Isr CFG_ISRID="I"><CFG_ISRINTNO>12</CFG_ISRINTNO><CFG_ISR>isr</CFG_ISR></Isr>)"
        R"(<Dev CFG_DEVID="V1"><CFG_CTRBLK>&amp;blk</CFG_CTRBLK><CFG_DEVHDR>dev</CFG_DEVHDR></Dev>)"
        R"(</Kernel></KuvoProject>)";
    const std::string path = TestWorkFolder() + "/objects.tvc";
    WriteFile(path, content);
    CKernelStdConfigs configs(nullptr);
    ASSERT_TRUE(configs.Load(path.c_str(), nullptr, ignored));

    // The same text is parsed a second time, from memory, into the tree that serves as the
    // reference.
    std::istringstream in(content);
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(in, tree);
    const auto& kernel = tree.get_child("KuvoProject.Kernel");
    size_t objects = 0;
    // Called once per kind with an object whose type alone matters: it selects the element name,
    // the list and the class used for the reference object.
    Kernel::ForEachKernelObjKind([&](auto prototype) {
        using T = decltype(prototype);
        // Exceptions are not kept in the file, so there is no element to compare them with.
        if (T::kKind == Kernel::kKindExc)
            return;
        const auto& list = configs.List<T>();
        size_t i = 0;
        for (const auto& element : kernel) {
            // The walk passes all elements of the section and skips those of other kinds; i
            // therefore counts this kind's elements and is also the place in its list.
            if (element.first != T::kElement)
                continue;
            T expected;
            expected.Load(element.second, false);
            // Guards list[i] below. A failure leaves the lambda for this kind alone; the remaining
            // kinds are still compared.
            ASSERT_LT(i, list.size()) << T::kElement;
            boost::property_tree::ptree want, got;
            // Both objects are written back into trees, so a difference in any stored field shows
            // without naming the fields here.
            expected.Save(want, false);
            list[i].Save(got, false);
            EXPECT_TRUE(want == got) << T::kElement << " " << i;
            // The name is also compared directly and so does not depend on what Save writes.
            EXPECT_EQ(list[i].name(), expected.name()) << T::kElement << " " << i;
            ++i;
            ++objects;
        }
        // The loop notices missing objects; this line notices objects the reader made in excess.
        EXPECT_EQ(i, list.size()) << T::kElement;
    });
    // Makes sure the comparisons took place: if no element matched a kind's name, the lambda would
    // find nothing to object to wherever the list is empty too.
    EXPECT_EQ(objects, 19u);
    // The values below are fixed by hand, because two readings that make the same mistake would
    // still agree. The reference &#x41; stands for the letter A.
    EXPECT_EQ(configs.tasks[0].tskid(), "ID_A");
    EXPECT_TRUE(configs.tasks[0].externaluse());
    // A comment inside the text parts it in two pieces, "ta" and "sk", which must be joined.
    EXPECT_EQ(configs.tasks[0].task(), "task");
    // 4294967296 is one more than 32 bits can hold. The second key with its readable 8 must not
    // step in for the first.
    EXPECT_EQ(configs.tasks[1].stksz(), 1024u) << "the first of two keys, unreadable: the default";
    EXPECT_EQ(configs.fixedMemPools[0].expression(), "sizeof(x) < 8");
    // The text of the child element, x, does not belong to the value; the pieces before and behind
    // it do.
    EXPECT_EQ(configs.alarmHandlers[0].almhdr(), "ab");
}

// Many objects, most of them repeating an identity: the first of each stays,
// in the order of the file, however full the table of identities grows.
TEST(KernelConfigs, RepeatedIdentitiesAmongManyObjectsKeepTheFirst) {
    // Tasks and interrupt handlers alternate, so two kinds of identities, texts and numbers, are
    // looked up while both lists grow.
    std::string content = "<KuvoProject><Kernel>";
    for (int i = 0; i < 3000; ++i) {
        // The 3000 tasks share 700 identities: ID_5 comes at 5, 705, 1405, 2105 and 2805, and the
        // text t5 tells that the first was kept. The 3000 handlers share 90 numbers.
        const std::string n = std::to_string(i % 700);
        content += "<Task CFG_TSKID=\"ID_" + n + "\"><CFG_TASK>t" + std::to_string(i) + "</CFG_TASK></Task>";
        content += "<IntHandler><CFG_INHNO>" + std::to_string(i % 90) + "</CFG_INHNO></IntHandler>";
    }
    content += "</Kernel></KuvoProject>";
    const std::string path = TestWorkFolder() + "/repeated.tvc";
    WriteFile(path, content);
    CKernelStdConfigs configs(nullptr);
    ASSERT_TRUE(configs.Load(path.c_str(), nullptr, ignored));
    // The exact sizes are needed before the loops read by index.
    ASSERT_EQ(configs.tasks.size(), 700u);
    ASSERT_EQ(configs.intHandlers.size(), 90u);
    for (size_t i = 0; i < 700; ++i) {
        EXPECT_EQ(configs.tasks[i].tskid(), "ID_" + std::to_string(i));
        EXPECT_EQ(configs.tasks[i].task(), "t" + std::to_string(i));
    }
    for (size_t i = 0; i < 90; ++i)
        EXPECT_EQ(configs.intHandlers[i].inhno(), i);
}

TEST(KernelConfigs, FilesThatCannotBeReadLeaveTheConfigsUnchanged) {
    const struct {
        const char* name;
        const char* content; // nullptr: no file
        // A file that cannot be opened or parsed gives one message. One that is well formed but
        // has no usable section fails without a message, so a caller must look at the result and
        // not just at the errors.
        size_t errors;       // the reader's messages handed back; the configs show none
    } cases[] = {
        {"missing file", nullptr, 1},
        {"not XML", "<KuvoProject><Kernel>", 1},
        {"no KuvoProject", "<Other><Kernel><Task/></Kernel></Other>", 0},
        {"KuvoProject without children", R"(<KuvoProject fileversion="300"/>)", 0},
        {"no Kernel", "<KuvoProject><Plugins/></KuvoProject>", 0},
        {"empty Kernel", "<KuvoProject><Kernel/></KuvoProject>", 0},
    };
    const std::string dir = TestWorkFolder();
    for (const auto& c : cases) {
        const std::string path = dir + "/case.tvc";
        // Takes away the file of the case before, as all cases use one path; for a file that does
        // not exist it does nothing.
        std::filesystem::remove(path);
        if (c.content)
            WriteFile(path, c.content);
        CKernelStdConfigs configs(nullptr);
        // A tick and a task set beforehand serve as marks: if the load had reset the configs
        // before it failed, they would be gone.
        configs.general.set_tick(7);
        configs.tasks.push_back(CZoltTask());
        // Records the message boxes asked for while it lives. None may appear, since the errors
        // are handed back to the caller instead.
        Platform::CMessageBoxRecorder boxes;
        ZoltErrors errors;
        EXPECT_FALSE(configs.Load(path.c_str(), nullptr, errors)) << c.name;
        EXPECT_EQ(errors.size(), c.errors) << c.name;
        EXPECT_TRUE(boxes.requests.empty()) << c.name;
        EXPECT_EQ(configs.general.tick(), 7) << c.name;
        EXPECT_EQ(configs.tasks.size(), 1u) << c.name;
        if (c.content) {
            // Saving needs the root; without it nothing is written.
            const bool hasRoot = std::string(c.content).rfind("<KuvoProject", 0) == 0 &&
                                 std::string(c.content).find("<Kernel>") == std::string::npos;
            const std::string before = ReadFile(path);
            // A root is enough for saving, even an empty one or one with an empty Kernel element.
            // The unclosed text begins with the root's name as well, but it holds "<Kernel>" and
            // is so told apart as unreadable; saving must fail there and leave the bytes alone.
            EXPECT_EQ(configs.Save(path.c_str(), nullptr, ignored), hasRoot) << c.name;
            if (!hasRoot) {
                EXPECT_EQ(ReadFile(path), before) << c.name;
            }
        }
    }
}

TEST(KernelConfigs, SectionOfAProcessor) {
    const std::string dir = TestWorkFolder();
    const std::string path = dir + "/multi.tvc";
    WriteFile(path, R"(<KuvoProject><Kernel processor="0"><Task CFG_TSKID="ZERO"/></Kernel>)"
                    R"(<Kernel processor="1"><Task CFG_TSKID="ONE"/></Kernel></KuvoProject>)");
    // Names the section by one more attribute and its value. Without such a record the first test
    // of a save, with null, finds the section by its element name.
    ConfigsVersionInfo record;
    record.fileversion = 302;
    record.pluginversion = 101;
    record.extraAttrName = "processor";
    record.extraAttrValue = "1";
    CKernelStdConfigs configs(nullptr);
    ASSERT_TRUE(configs.Load(path.c_str(), &record, ignored));
    ASSERT_EQ(configs.tasks.size(), 1u);
    EXPECT_EQ(configs.tasks[0].tskid(), "ONE");
    // The new name shows that the section was written anew, and in the place of the old one.
    configs.tasks[0].set_tskid("ONE_SAVED");
    ASSERT_TRUE(configs.Save(path.c_str(), &record, ignored));
    const std::string saved = ReadFile(path);
    // The blank behind the name matches start tags with attributes and no end tags. Two hits mean
    // that the section was replaced; three would mean that it was added.
    EXPECT_EQ(Count(saved, "<Kernel "), 2u);
    // The versions in the start tag come from the record and not from the defaults, and the
    // processor attribute is written again, without which the next load could not find the
    // section.
    EXPECT_NE(
        saved.find(R"(<Kernel fileversion="302" pluginversion="101" processor="1" kernelversion="180">)"),
        std::string::npos);
    EXPECT_NE(saved.find("ZERO"), std::string::npos);
    // The other processor's section keeps its content and its place before the saved one.
    EXPECT_LT(saved.find("ZERO"), saved.find("ONE_SAVED"));
    // No section has this value. The load must fail rather than fall back to one of the others.
    record.extraAttrValue = "2";
    EXPECT_FALSE(configs.Load(path.c_str(), &record, ignored));
}

TEST(KernelConfigs, OverrunHandlersAreSavedOnlyWhileInUse) {
    const std::string dir = TestWorkFolder();
    const std::string path = CopyTestData("host.tvc", dir, "p.tvc");
    CKernelStdConfigs configs(nullptr);
    // Two handlers are in memory while the general settings, at their defaults, have overrun
    // handling switched off.
    configs.overrunHandlers.resize(2);
    configs.overrunHandlers[1].set_ovrhdr("second");
    ASSERT_TRUE(configs.Save(path.c_str(), nullptr, ignored));
    // Nothing is written for them, and the save still succeeds; the file loaded below has lost
    // them, although they stay in memory.
    EXPECT_EQ(Count(ReadFile(path), "<OverrunHandler"), 0u);
    CKernelStdConfigs loaded(nullptr);
    ASSERT_TRUE(loaded.Load(path.c_str(), nullptr, ignored));
    EXPECT_TRUE(loaded.overrunHandlers.empty());
    // The same objects saved once more into the same file: with the flag on, both are written.
    configs.general.set_enable_ovr(true);
    ASSERT_TRUE(configs.Save(path.c_str(), nullptr, ignored));
    EXPECT_EQ(Count(ReadFile(path), "<OverrunHandler"), 2u);
}

TEST(KernelConfigs, ExceptionHandlersStayInMemory) {
    const std::string dir = TestWorkFolder();
    const std::string path = CopyTestData("host.tvc", dir, "p.tvc");
    CKernelStdConfigs configs(nullptr);
    // One exception handler in memory; a save must neither write it nor remove it from the list.
    configs.excs.resize(1);
    ASSERT_TRUE(configs.Save(path.c_str(), nullptr, ignored));
    EXPECT_EQ(configs.excs.size(), 1u);
    EXPECT_EQ(ReadFile(path).find("<Exc"), std::string::npos);
    const std::string text = ReadFile(path);
    // Without a version record the start tag gets the defaults 301 and 100, and no further
    // attribute.
    EXPECT_NE(text.find(R"(<Kernel fileversion="301" pluginversion="100" kernelversion="180">)"),
              std::string::npos);
    // The handlers are not in the file, so a reset loses them for good.
    configs.Reset();
    EXPECT_TRUE(configs.excs.empty());
}

TEST(KernelConfigs, FailedWriteKeepsTheOldFile) {
    const std::string dir = TestWorkFolder();
    const std::string path = CopyTestData("project.tvc", dir, "p.tvc");
    // A save first writes a temporary file beside the project. A folder that has taken its name
    // makes that step fail, without depending on access rights.
    std::filesystem::create_directory(path + ".saving~"); // the temporary cannot be created
    CKernelStdConfigs configs(nullptr);
    Platform::CMessageBoxRecorder boxes;
    ZoltErrors errors;
    EXPECT_FALSE(configs.Save(path.c_str(), nullptr, errors));
    EXPECT_TRUE(boxes.requests.empty());
    // Exactly one message, and errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("p.tvc\", line 0\n  Message: "), std::string::npos) << errors[0];
    EXPECT_EQ(ReadFile(path), ReadFile(TestDataFile("project.tvc")));
}

// Which attribute counts depends on the root: KuvoProject is asked for fileversion, and config for
// version, even when it has both.
TEST(KernelConfigs, FileVersions) {
    const struct {
        const char* content; // nullptr: no file
        // -1 means that no version was found: no file, no XML or no attribute. An attribute that
        // is there but does not begin with a number gives 0, and " -12x" gives -12, as reading
        // passes the blank and ends at the letter. Callers must therefore not take every negative
        // result for a missing file.
        int version;
    } cases[] = {
        {R"(<KuvoProject fileversion="300"/>)", 300},
        {R"(<?xml version="1.0"?><!-- c --><KuvoProject fileversion="301"><Kernel/></KuvoProject>)", 301},
        {R"(<config version="2.1.0"/>)", 2},
        {R"(<config version="2105"/>)", 210},
        {R"(<config version="210" fileversion="300"/>)", 210},
        {R"(<config/>)", -1},
        {R"(<KuvoProject fileversion="abc"/>)", 0},
        {R"(<KuvoProject fileversion=" -12x"/>)", -12},
        {"not xml <", -1},
        {nullptr, -1},
    };
    const std::string dir = TestWorkFolder();
    // One object serves all cases, as the call answers from the file it is given and nothing has
    // to be loaded first.
    CKernelStdConfigs configs(nullptr);
    for (const auto& c : cases) {
        const std::string path = dir + "/v.tvc";
        std::filesystem::remove(path);
        if (c.content)
            WriteFile(path, c.content);
        EXPECT_EQ(configs.GetFileVersion(path.c_str()), c.version) << (c.content ? c.content : "no file");
    }
}

// An old file needs the config root and in it a kernel element with children. The current root is
// refused even when its version cannot be read.
TEST(KernelConfigs, OldLayoutsThatCannotBeImported) {
    const struct {
        const char* content;
        bool loaded;
    } cases[] = {
        {R"(<KuvoProject fileversion="abc"><Kernel><Task/></Kernel></KuvoProject>)", false},
        {R"(<config version="2.1"/>)", false},
        {R"(<config version="2.1"><other/></config>)", false},
        {R"(<config version="2.1"><kernel/></config>)", false},
        {R"(<config version="2.1"><kernel><OverrunHandler/><Task/></kernel></config>)", true},
    };
    const std::string dir = TestWorkFolder();
    for (const auto& c : cases) {
        const std::string path = dir + "/old.tvc";
        WriteFile(path, c.content);
        CKernelStdConfigs configs(nullptr);
        // A device marks the state before the call: it stays after a refused file and goes after
        // an accepted one, in which there is no device.
        configs.devs.resize(1);
        EXPECT_EQ(configs.LoadOldFormat(path.c_str(), ignored), c.loaded) << c.content;
        EXPECT_EQ(configs.devs.size(), c.loaded ? 0u : 1u) << c.content;
        // Holds for the accepted file as well, although it has an OverrunHandler element.
        EXPECT_TRUE(configs.overrunHandlers.empty());
    }
}

TEST(KernelConfigs, ApplyDescriptionTakesTheGeneralDefaults) {
    // Declared before the configs and so destroyed after them: the configs hold a pointer to the
    // settings, as the check of GetDescription shows, and do not copy them.
    CKernelStdSettings settings;
    ASSERT_TRUE(settings.Load(TestDataFile("kernel.dexml").c_str()));
    CKernelStdConfigs configs(nullptr);
    configs.tasks.resize(2);
    configs.ApplyDescription(&settings);
    EXPECT_EQ(configs.GetDescription(), &settings);
    // The description gives 16 here; the value without one is 8, as the check after the reset
    // shows.
    EXPECT_EQ(configs.general.tskpri_max(), 16);
    EXPECT_EQ(configs.general.agent(), "AGENT_ENABLE");
    // Taking over a description changes the general settings and leaves the objects alone.
    EXPECT_EQ(configs.tasks.size(), 2u);
    // A reset drops the objects and also puts the general settings back to the built-in values,
    // not to those of the description. Whoever wants these must apply the description again.
    configs.Reset();
    EXPECT_EQ(configs.general.tskpri_max(), 8);
    EXPECT_TRUE(configs.tasks.empty());
}

} // namespace
