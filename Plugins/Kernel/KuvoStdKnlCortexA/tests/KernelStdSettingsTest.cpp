/*
 * Checks how a kernel settings description, a .dexml file, becomes default objects, control maps,
 * identifier ranges and file lists, and how a damaged or incomplete one is reported. The fixture
 * tests load kernel.dexml and mostly compare saved XML or literal numbers, so an edit to that file
 * has to be matched by the tables here. The edge tests load other descriptions or write their own
 * into a work folder. Load accepts a description that lacks a section and tells which through
 * MissingSection, while LoadDescription refuses it and fills in a fault. A message box recorder is
 * kept in several tests to prove that reading asks for no box.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdSettings.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/ParseRadioData.h"

#include "Encoding/Babel.h"
#include "Platform/MessageBox.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/testsupport/TestFiles.h"
#include "PluginFramework/testsupport/TestXml.h"

#include <gtest/gtest.h>

using namespace Kernel::Standard;
using boost::property_tree::ptree;

namespace {

// Save fills the node's content without giving it a tag, so the kind's own kElement is supplied as
// the root name. With false as second argument, a fixed-size pool is saved with both CFG_BLKSZ and
// CFG_MPFEXP even though CFG_MPFDIRECT is false; the expected texts below rely on that.
template <class T> std::string Saved(const T& obj) {
    ptree node;
    obj.Save(node, false);
    return testxml::Compact(node, T::kElement);
}

// The general settings are spread over three sibling elements, General, IDMAX and Misc, so they
// are wrapped in one "Kernel" root to compare them as a single text.
std::string SavedGeneral(const CZoltKernelStdGeneral& general) {
    ptree node;
    general.Save(node);
    return testxml::Compact(node, "Kernel");
}

// The framework builds a new fixture object for each test, so a test may reload or clear the
// settings without disturbing the next one.
class KernelSettings : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies can rely on a
    // loaded description.
    void SetUp() override { ASSERT_TRUE(settings.Load(testsupport::TestDataFile("kernel.dexml").c_str())); }
    CKernelStdSettings settings;
};

// The attributes all object kinds share, in the order they are saved. The leading blank separates
// them from the tag name, because %s follows the tag directly in the expected texts.
const char* const kBase = R"( name="" externaluse="false" objname="")";

// Compares the whole saved text, so the order of attributes and child elements counts as well as
// the values. The overrun and interrupt handlers carry no identifier attribute; the other kinds
// have theirs right after the shared ones.
TEST_F(KernelSettings, DefaultsOfEveryKindComeFromTheControls) {
    // Each pair is the text actually saved, then the text expected. The defaults are all taken
    // from one loaded description while the table is being built.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Saved(settings.GetDefaultTask()),
         R"(<Task%s CFG_TSKID="ID_TASK"><CFG_TASK>Task</CFG_TASK><CFG_ITSKPRI>4</CFG_ITSKPRI>)"
         R"(<CFG_TSKEXINF>0</CFG_TSKEXINF><CFG_TSKATR>66</CFG_TSKATR><CFG_STKSZ>2048</CFG_STKSZ></Task>)"},
        {Saved(settings.GetDefaultSemaphore()),
         R"(<Semaphore%s CFG_SEMID="ID_SEM"><CFG_ISEMCNT>1</CFG_ISEMCNT><CFG_MAXSEM>3</CFG_MAXSEM>)"
         R"(<CFG_SEMATR>0</CFG_SEMATR></Semaphore>)"},
        {Saved(settings.GetDefaultEventFlag()),
         R"(<EventFlag%s CFG_FLGID="ID_FLG"><CFG_FLGATR>7</CFG_FLGATR><CFG_IFLGPTN>0xff</CFG_IFLGPTN></EventFlag>)"},
        {Saved(settings.GetDefaultDataQueue()),
         R"(<DataQueue%s CFG_DTQID="ID_DTQ"><CFG_DTQATR>1</CFG_DTQATR><CFG_DTQCNT>8</CFG_DTQCNT></DataQueue>)"},
        {Saved(settings.GetDefaultMailbox()),
         R"(<Mailbox%s CFG_MBXID="ID_MBX"><CFG_MBXATR>2</CFG_MBXATR><CFG_MAXMPRI>2</CFG_MAXMPRI></Mailbox>)"},
        {Saved(settings.GetDefaultMutex()),
         R"(<Mutex%s CFG_MTXID="ID_MTX"><CFG_MTXATR>3</CFG_MTXATR><CFG_CEILPRI>5</CFG_CEILPRI></Mutex>)"},
        {Saved(settings.GetDefaultMessageBuffer()),
         R"(<MessageBuffer%s CFG_MBFID="ID_MBF"><CFG_MBFATR>0</CFG_MBFATR><CFG_MAXMSZ>16</CFG_MAXMSZ>)"
         R"(<CFG_MBFSZ>128</CFG_MBFSZ></MessageBuffer>)"},
        {Saved(settings.GetDefaultRendezvous()),
         R"(<Rendezvous%s CFG_PORID="ID_POR"><CFG_PORATR>1</CFG_PORATR><CFG_MAXCMSZ>4</CFG_MAXCMSZ>)"
         R"(<CFG_MAXRMSZ>8</CFG_MAXRMSZ></Rendezvous>)"},
        {Saved(settings.GetDefaultFixedMemPool()),
         R"(<FixedMemPool%s CFG_MPFID="ID_MPF"><CFG_MPFATR>0</CFG_MPFATR><CFG_BLKCNT>2</CFG_BLKCNT>)"
         R"(<CFG_BLKSZ>64</CFG_BLKSZ><CFG_MPFDIRECT>false</CFG_MPFDIRECT><CFG_MPFEXP>sizeof(T_MSG)</CFG_MPFEXP>)"
         R"(</FixedMemPool>)"},
        {Saved(settings.GetDefaultVariableMemPool()),
         R"(<VariableMemPool%s CFG_MPLID="ID_MPL"><CFG_MPLATR>1</CFG_MPLATR><CFG_MPLSZ>1024</CFG_MPLSZ>)"
         R"(</VariableMemPool>)"},
        {Saved(settings.GetDefaultCyclicHandler()),
         R"(<CyclicHandler%s CFG_CYCID="ID_CYC"><CFG_CYCHDR>cyc_func</CFG_CYCHDR><CFG_CYCEXINF>0</CFG_CYCEXINF>)"
         R"(<CFG_CYCTIM>100</CFG_CYCTIM><CFG_CYCPHS>0</CFG_CYCPHS><CFG_CYCATR>66</CFG_CYCATR></CyclicHandler>)"},
        {Saved(settings.GetDefaultAlarmHandler()),
         R"(<AlarmHandler%s CFG_ALMID="ID_ALM"><CFG_ALMHDR>alm_func</CFG_ALMHDR><CFG_ALMEXINF>0</CFG_ALMEXINF>)"
         R"(<CFG_ALMATR>1</CFG_ALMATR></AlarmHandler>)"},
        {Saved(settings.GetDefaultOverrunHandler()),
         R"(<OverrunHandler%s><CFG_OVRHDR>ovr_handler</CFG_OVRHDR><CFG_OVRATR>64</CFG_OVRATR></OverrunHandler>)"},
        {Saved(settings.GetDefaultIntHandler()),
         R"(<IntHandler%s><CFG_INHNO>32</CFG_INHNO><CFG_INTHDR>inh_func</CFG_INTHDR><CFG_INHIMASK>15</CFG_INHIMASK>)"
         R"(<CFG_INHATR>0</CFG_INHATR></IntHandler>)"},
        {Saved(settings.GetDefaultIsr()),
         R"(<Isr%s CFG_ISRID="ID_ISR"><CFG_ISRINTNO>33</CFG_ISRINTNO><CFG_ISR>isr_func</CFG_ISR>)"
         R"(<CFG_ISREXINF>0</CFG_ISREXINF><CFG_ISRIMASK>14</CFG_ISRIMASK><CFG_ISRATR>65</CFG_ISRATR></Isr>)"},
        {Saved(settings.GetDefaultDev()),
         R"(<Dev%s CFG_DEVID="ID_DEV"><CFG_CTRBLK>NULL</CFG_CTRBLK><CFG_DEVHDR>dev_func</CFG_DEVHDR></Dev>)"},
    };
    for (const auto& c : cases) {
        std::string expected = c.second;
        // Only the first %s is replaced, and 2 is its length. A row without the mark would make
        // replace throw out_of_range, since find would give npos.
        expected.replace(expected.find("%s"), 2, kBase);
        EXPECT_EQ(c.first, expected);
    }
}

// The fourteen identifier maxima are 1 to 14 in saved order, all different, so a maximum read from
// a neighbour's control changes the text. The alarm maximum, 11, comes before the cyclic one, 12,
// in that order.
TEST_F(KernelSettings, GeneralDefaultsComeFromTheKernelCategory) {
    EXPECT_EQ(
        SavedGeneral(settings.GetDefaultGeneral()),
        "<Kernel><General><CFG_PROFILE>0</CFG_PROFILE><CFG_MAXTSKPRI>16</CFG_MAXTSKPRI><CFG_TICK>2</CFG_TICK>"
        "<CFG_SSB_NUM>12</CFG_SSB_NUM><CFG_SYSMEM_SIZE>2048</CFG_SYSMEM_SIZE>"
        "<CFG_STKMEM_SIZE>512</CFG_STKMEM_SIZE><CFG_MPLMEM_SIZE>256</CFG_MPLMEM_SIZE>"
        "<CFG_IDLEFUNC>idle_task</CFG_IDLEFUNC><CFG_INISTK>STACK_NO_INIT</CFG_INISTK>"
        "<CFG_ADDHEADER>kernel_add.h</CFG_ADDHEADER></General><IDMAX><CFG_TSKID_MAX>1</CFG_TSKID_MAX>"
        "<CFG_SEMID_MAX>2</CFG_SEMID_MAX><CFG_FLGID_MAX>3</CFG_FLGID_MAX><CFG_DTQID_MAX>4</CFG_DTQID_MAX>"
        "<CFG_MBXID_MAX>5</CFG_MBXID_MAX><CFG_MTXID_MAX>6</CFG_MTXID_MAX><CFG_MBFID_MAX>7</CFG_MBFID_MAX>"
        "<CFG_PORID_MAX>8</CFG_PORID_MAX><CFG_MPFID_MAX>9</CFG_MPFID_MAX><CFG_MPLID_MAX>10</CFG_MPLID_MAX>"
        "<CFG_ALMID_MAX>11</CFG_ALMID_MAX><CFG_CYCID_MAX>12</CFG_CYCID_MAX><CFG_ISRID_MAX>13</CFG_ISRID_MAX>"
        "<CFG_DEVID_MAX>14</CFG_DEVID_MAX></IDMAX><Misc><CFG_OVR_ENA>true</CFG_OVR_ENA>"
        "<CFG_TRACE>TRACE_DISABLE</CFG_TRACE><CFG_AGENT>AGENT_ENABLE</CFG_AGENT></Misc></Kernel>");
}

TEST_F(KernelSettings, ControlMapsHoldEveryRowFound) {
    // The size catches a row lost or added, and the sample shows that a lookup by control name
    // works in that map. Both come from kernel.dexml: adding a control to a category there means
    // raising its count here.
    const struct {
        KernelStdControls which;
        size_t size;
        const char* sample;
    } cases[] = {
        {kControlsGeneral, 26, "IDC_CB_AGENT"},
        {kControlsTask, 10, "TA_HLNG"},
        {kControlsSemaphore, 5, "IDC_ED_MAXSEM"},
        {kControlsEventFlag, 7, "TA_CLR"},
        {kControlsDataQueue, 4, "TA_TPRI"},
        {kControlsMailbox, 6, "TA_MPRI"},
        {kControlsMutex, 6, "TA_CEILING"},
        {kControlsMessageBuffer, 5, "IDC_ED_MBFSZ"},
        {kControlsRendezvous, 5, "IDC_ED_MAXRMSZ"},
        {kControlsFixedMemPool, 8, "IDC_RD_BLKSZ_EXP"},
        {kControlsVariableMemPool, 4, "IDC_ED_MPLSZ"},
        {kControlsCyclicHandler, 10, "TA_PHS"},
        {kControlsAlarmHandler, 6, "IDC_ED_EXINF"},
        {kControlsOverrunHandler, 4, "TA_FPU"},
        {kControlsIntHandler, 6, "IDC_ED_INHNO"},
        {kControlsIsr, 8, "IDC_ED_INTNO"},
        {kControlsDev, 3, "IDC_ED_CTRBLK"},
    };
    for (const auto& c : cases) {
        DEXML::CZoltDexmlUIContainer* map = settings.GetControls(c.which);
        // Stops here on a null map, which the next lines would dereference.
        ASSERT_TRUE(map);
        EXPECT_EQ(map->Size(), c.size) << c.which;
        EXPECT_TRUE(map->Find(c.sample)) << c.which << " " << c.sample;
    }
    // Compares addresses: the named getter and the indexed one must give the same map, not equal
    // copies.
    EXPECT_EQ(settings.GetTaskControls(), settings.GetControls(kControlsTask));
    // Item texts are UTF-8 in the file and code page 932 in memory.
    DEXML::CZoltDexmlComboBox* inistk = settings.GetGeneralControls()->Find("IDC_CB_INISTK")->ToComboBox();
    // The conversion gives null for an element of another kind, so it is checked before the items
    // are read.
    ASSERT_TRUE(inistk);
    // Spelled as escapes because this source is UTF-8: twelve bytes, two for each of the six
    // characters, the first being 83 5b.
    EXPECT_EQ(inistk->GetItems()[0].text, "\x83\x5b\x83\x8d\x82\xc5\x8f\x89\x8a\xfa\x89\xbb"); // ゼロで初期化
    // The count itself is no map's index, so the answer is null instead of a read past the last
    // map.
    EXPECT_EQ(settings.GetControls(kControlsCount), nullptr);
    // The element a map gives is the description's own.
    EXPECT_EQ(settings.GetSemaphoreControls()->Find("IDC_ED_MAXSEM"),
              settings.FindChild("Semaphore")->FindParameterControl("CFG_MAXSEM", "IDC_ED_MAXSEM"));
}

// The upper bounds fall by one from kind to kind, 255 for tasks down to 242 for devices, so a
// getter reading another kind's range gives a wrong number.
TEST_F(KernelSettings, IdRanges) {
    EXPECT_EQ(settings.GetTaskIdRange().upper, 255u);
    EXPECT_EQ(settings.GetSemaphoreIdRange().upper, 254u);
    EXPECT_EQ(settings.GetEventFlagIdRange().upper, 253u);
    EXPECT_EQ(settings.GetDataQueueIdRange().upper, 252u);
    EXPECT_EQ(settings.GetMailboxIdRange().upper, 251u);
    EXPECT_EQ(settings.GetMutexIdRange().upper, 250u);
    EXPECT_EQ(settings.GetMessageBufferIdRange().upper, 249u);
    EXPECT_EQ(settings.GetRendezvousIdRange().upper, 248u);
    EXPECT_EQ(settings.GetFixedMemPoolIdRange().upper, 247u);
    EXPECT_EQ(settings.GetVariableMemPoolIdRange().upper, 246u);
    EXPECT_EQ(settings.GetCyclicHandlerIdRange().upper, 245u);
    EXPECT_EQ(settings.GetAlarmHandlerIdRange().upper, 244u);
    EXPECT_EQ(settings.GetIsrIdRange().upper, 243u);
    EXPECT_EQ(settings.GetDevIdRange().upper, 242u);
    EXPECT_EQ(settings.GetDevIdRange().lower, 1u);
    EXPECT_EQ(settings.GetKernelRange("CFG_NONE_RANGE").upper, 0u);
}

TEST_F(KernelSettings, SourceGenerationFileLists) {
    // Copied to a vector so that one comparison covers the keys, the file names and their order.
    std::vector<std::pair<std::string, std::string>> scripts(settings.GetScriptFiles().begin(),
                                                             settings.GetScriptFiles().end());
    EXPECT_EQ(scripts, (std::vector<std::pair<std::string, std::string>>{
                           {"", "x.lua"}, {"", "y.lua"}, {"B", "b.lua"}}));
    // The size is asserted first because the next line dereferences begin().
    ASSERT_EQ(settings.GetCopyFiles().size(), 1u);
    EXPECT_EQ(settings.GetCopyFiles().begin()->second, "kernel_id.h");
}

// Loading again must replace the maps, not add to them: the device map goes from three rows to
// one.
TEST_F(KernelSettings, MapsAreRebuiltFromTheNextDescription) {
    // Proves that the maps were filled before the second load; otherwise the single row found
    // later would not show that old ones were dropped.
    ASSERT_EQ(settings.GetDevControls()->Size(), 3u);
    Platform::CMessageBoxRecorder boxes; // the edge fixture has no SourceGeneration
    ASSERT_TRUE(settings.Load(testsupport::TestDataFile("edge.dexml").c_str()));
    DEXML::CZoltDexmlUIContainer* dev = settings.GetDevControls();
    ASSERT_EQ(dev->Size(), 1u);
    EXPECT_EQ(dev->Find("IDC_ED_DEVID")->ToTextBox()->GetText(), "ID_EDGE");
    // The two scripts and the keyed one of the first description must be gone too, since the
    // second gives none.
    EXPECT_TRUE(settings.GetScriptFiles().empty());
    settings.Clear();
    // After Clear the getter still returns a map that can be asked, now empty, not null.
    EXPECT_TRUE(settings.GetDevControls()->IsEmpty());
    EXPECT_TRUE(settings.GetChildren().empty());
}

TEST(KernelSettingsEdges, DescriptionEdgeCases) {
    Platform::CMessageBoxRecorder boxes;
    CKernelStdSettings settings;
    ASSERT_TRUE(settings.Load(testsupport::TestDataFile("edge.dexml").c_str()));
    // Load has returned true although a section is absent, so a caller that needs it must ask
    // MissingSection as well.
    EXPECT_EQ(settings.MissingSection(), unsigned(IDS_CAUSE_NO_SOURCE_GENERATION));
    EXPECT_TRUE(boxes.requests.empty());

    // A lower-case "category" is skipped; the first "Task" category wins;
    // tags inside a category match in any case.
    CZoltTask task = settings.GetDefaultTask();
    EXPECT_EQ(task.tskid(), "ID_T");
    EXPECT_EQ(task.task(), "Task");
    // A text box named TA_HLNG does not count; an unchecked (or "TRUE") control neither.
    EXPECT_EQ(task.tskatr1(), 0u);
    EXPECT_EQ(task.tskatr2(), 0u);

    // A number that does not fit its field is neither clipped nor wrapped: the field keeps the
    // value a newly constructed object has. The comparison is therefore with such an object, not
    // with a literal.
    CZoltKernelStdGeneral general = settings.GetDefaultGeneral();
    EXPECT_EQ(general.tskpri_max(), CZoltKernelStdGeneral().tskpri_max()); // 70000 is no 16-bit value
    EXPECT_EQ(general.sysmem_size_usr(), CZoltKernelStdGeneral().sysmem_size_usr()); // nor -1 a 32-bit one
    EXPECT_EQ(general.inistk(), "STACK_ZERO_INIT"); // the selected index names no item
    EXPECT_EQ(general.trace(), "0");                // an item-less combo offers one item, data "0"
    EXPECT_FALSE(general.enable_ovr());             // a radio button is no check box
    EXPECT_EQ(general.tick(), 1);

    EXPECT_EQ(settings.GetDefaultSemaphore().sematr(), 1u); // TA_TPRI wins over TA_TFIFO
    EXPECT_EQ(settings.GetDefaultEventFlag().iflgptn(), 255u);
    EXPECT_FALSE(settings.GetDefaultFixedMemPool().direct());
    EXPECT_EQ(settings.GetSemaphoreIdRange().upper, 0u);     // not a Range element
    // This range ends up with its lower bound, 4294967295, above its upper bound, 0, so code using
    // a range cannot take for granted that the bounds are in order.
    EXPECT_EQ(settings.GetTaskIdRange().lower, 0xFFFFFFFFu); // a signed -1 seen unsigned
    EXPECT_EQ(settings.GetTaskIdRange().upper, 0u);          // "x" is no number
    EXPECT_EQ(settings.GetDefaultMutex().mtxatr(), 0u);      // no Mutex category: class defaults
    // The class default for the identifier matches the one in kernel.dexml, so this text alone
    // does not tell which of the two was used.
    EXPECT_EQ(settings.GetDefaultMutex().mtxid(), "ID_MTX");
}

// The flag pattern's text box holds a hexadecimal number, "0x" allowed in
// front, read whole: 0 when it is no 32-bit number.
TEST(KernelSettingsEdges, TheFlagPatternTextIsReadWholeAsHexadecimal) {
    // The complete fixture serves as a template in which one attribute is changed, so the
    // remaining settings stay usable in each case.
    const std::string description = testsupport::ReadFile(testsupport::TestDataFile("kernel.dexml"));
    const std::string folder = testsupport::TestWorkFolder("patterns");
    // A pattern of 0 stands for refused text here, as nothing else reports the refusal. Letters a
    // to f are digits: "12abc" is read to its end as 0x12ABC, 76476 in decimal, whereas the g in
    // "12g" makes the whole text no number.
    const struct {
        const char* text;
        uint32_t pattern;
    } cases[] = {
        {"ff", 0xFF},
        {" 10", 0x10}, // blanks around, as every number
        {"0x", 0},
        {"0X1f", 0x1F},
        {"12abc", 0x12ABC},
        {"12g", 0}, // no number: not the digits before the letter
        {"ffffffff", 0xFFFFFFFF},
        {"100000000", 0},         // 2^32: past 32 bits, not the largest value
        {"10000000000000005", 0}, // 2^64 + 5: never wrapped
        {"+5", 5},
        {"-5", 0},
        {"\xEF\xBC\x91\xEF\xBC\x92", 0}, // full-width 12
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string text = description;
        const size_t at = text.find("text=\"ff\"");
        // Fails plainly if the fixture's default pattern is no longer written as ff, instead of
        // passing npos to replace.
        ASSERT_NE(at, std::string::npos);
        // 9 is the length of text="ff": five characters up to the equals sign, two quotes and two
        // digits. The case's text goes in unescaped, so it must not contain a quote, an ampersand
        // or a less-than sign.
        text.replace(at, 9, std::string("text=\"") + c.text + "\"");
        // Files are numbered from kernel1 to kernel12, which keeps the blanks and non-ASCII
        // characters of the patterns out of the file names.
        const std::string path = folder + "/kernel" + std::to_string(++n) + ".dexml";
        testsupport::WriteFile(path, text);
        // New settings for each case, so a pattern left from the previous file cannot pass for
        // this one's.
        CKernelStdSettings settings;
        ASSERT_TRUE(settings.Load(path.c_str())) << c.text;
        EXPECT_EQ(settings.GetDefaultEventFlag().iflgptn(), c.pattern) << c.text;
    }
}

TEST(KernelSettingsEdges, MissingConfigurationsStopsReading) {
    Platform::CMessageBoxRecorder boxes;
    CKernelStdSettings settings;
    EXPECT_TRUE(settings.Load(testsupport::TestDataFile("noconfig.dexml").c_str()));
    EXPECT_EQ(settings.MissingSection(), unsigned(IDS_CAUSE_NO_CONFIGURATIONS));
    EXPECT_TRUE(settings.GetScriptFiles().empty()); // reading stopped before the lists
    EXPECT_EQ(settings.GetTaskIdRange().upper, 0u);
    // With no categories read, the general defaults are exactly those of a newly constructed
    // object.
    EXPECT_EQ(SavedGeneral(settings.GetDefaultGeneral()), SavedGeneral(CZoltKernelStdGeneral()));
    // The name is available even though reading stopped at the absent section.
    EXPECT_EQ(settings.GetName(), "0.1");
    EXPECT_TRUE(boxes.requests.empty());
    ASSERT_TRUE(settings.Load(testsupport::TestDataFile("kernel.dexml").c_str()));
    // A complete description loaded into the same object resets the section reported missing by
    // the load before.
    EXPECT_EQ(settings.MissingSection(), 0u);
}

TEST(KernelSettingsEdges, UnreadableDescriptionFails) {
    Platform::CMessageBoxRecorder boxes;
    CKernelStdSettings settings;
    const std::string absent = testsupport::TestDataFile("absent.dexml");
    EXPECT_FALSE(settings.Load(absent.c_str()));
    // The whole message is compared, including its line break and indent. The line is 0 because
    // the file could not be opened.
    EXPECT_EQ(settings.GetReadError(),
              "XMLException Error at file \"" + absent + "\", line 0\n  Message: cannot open file");
    EXPECT_FALSE(settings.Load(""));
    EXPECT_NE(settings.GetReadError().find("cannot open file"), std::string::npos);
    EXPECT_TRUE(boxes.requests.empty()); // the caller decides about a message
}

// A description the kernel cannot use fails with what is wrong, worded for
// the user and naming the file; nothing is shown while reading.
TEST(KernelSettingsEdges, UnusableDescriptionsGiveTheirFault) {
    const std::string folder = testsupport::TestWorkFolder("descriptions");
    // A causeId of 0 means that the XML itself could not be read, and readerCause then holds the
    // reader's words; a missing element has a message id instead. Elements are checked from the
    // outside in: the row without Configurations has no Kernel category either, yet Configurations
    // is what gets reported.
    const struct {
        const char* name;
        const char* text; // null: no file
        unsigned causeId;
        const char* readerCause;
    } cases[] = {
        {"missing", nullptr, 0, "cannot open file"},
        {"not XML", "kernel", 0, "line 1: expected <"},
        {"truncated", "<Settings><Configurations>", 0, "line 1: unexpected end of data"},
        {"wrong root", "<Other/>", IDS_CAUSE_NO_SETTINGS, ""},
        {"no Configurations", "<Settings><SourceGeneration/></Settings>", IDS_CAUSE_NO_CONFIGURATIONS, ""},
        {"no Kernel category", "<Settings><Configurations/><SourceGeneration/></Settings>",
         IDS_CAUSE_NO_KERNEL_CATEGORY, ""},
        {"no SourceGeneration",
         "<Settings><Configurations><Category name=\"Kernel\"/></Configurations></Settings>",
         IDS_CAUSE_NO_SOURCE_GENERATION, ""},
    };
    Platform::CMessageBoxRecorder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + "/" + c.name + ".dexml";
        // With no text nothing is written, so the path names a file that does not exist.
        if (c.text)
            testsupport::WriteFile(path, c.text);
        CKernelStdSettings settings;
        CKernelStdSettings::LoadFault fault;
        EXPECT_FALSE(settings.LoadDescription(path, fault));
        EXPECT_EQ(fault.causeId, c.causeId);
        EXPECT_EQ(fault.readerCause, c.readerCause);
        // A refused description leaves nothing behind, even in the last row, where a Kernel
        // category was there to be read. Load differs: it keeps the content when SourceGeneration
        // is absent.
        EXPECT_TRUE(settings.GetChildren().empty());
        const std::string text = CKernelStdSettings::DescribeFault(path, fault);
        EXPECT_NE(text.find("\"" + path + "\""), std::string::npos) << text;
        // The expected wording is loaded by its id, so the check holds in whichever language the
        // string table gives.
        if (c.causeId)
            EXPECT_NE(text.find(ZoltpLoadString(c.causeId)), std::string::npos) << text;
        else
            EXPECT_NE(text.find(c.readerCause), std::string::npos) << text;
    }
    EXPECT_TRUE(boxes.requests.empty());
    // The new cause reads in the plug-in's Japanese table.
    EXPECT_EQ(babel::sjis_cp932_to_utf8(ZoltpLoadString(IDS_CAUSE_NO_CONFIGURATIONS)),
              "Configurations 要素がありません");
}

TEST(ParseRadioData, TheWholeTextAsADataNumber) {
    // The value is decimal unless 0x or 0X comes first, and a stray character spoils the whole
    // text: "7abc" gives 0, not 7. The flag is true only for the number 1, so "2" is false while
    // "0x01" is true. A number past 32 bits gives 0: 4294967297 is 2^32 + 1 and would be 1 if it
    // wrapped. "-1" is accepted and seen unsigned, as 0xFFFFFFFF.
    const struct {
        const char* data;
        unsigned value;
        bool flag;
    } cases[] = {
        {"0x", 0, false},
        {"0x1G", 0, false},
        {"12", 12, false},
        {"0x1f", 31, false},
        {"0x01", 1, true},
        {"1", 1, true},
        {"0", 0, false},
        {"01", 1, true},
        {"2", 2, false},
        {"7abc", 0, false},
        {"", 0, false},
        {" 5 ", 5, false},
        {"0X1f", 31, false},
        {"0xFFFFFFFF", 0xFFFFFFFFu, false},
        {"0x100000000", 0, false},
        {"4294967297", 0, false},
        {"-1", 0xFFFFFFFFu, false},
    };
    for (const auto& c : cases) {
        // A new button for each text, so the two parsers see only the value set here.
        DEXML::CZoltDexmlRadioButton radio;
        radio.SetValue(c.data);
        EXPECT_EQ(ParseRadioDataUInt(&radio), c.value) << c.data;
        EXPECT_EQ(ParseRadioDataBool(&radio), c.flag) << c.data;
    }
    // A null button is accepted and reads as 0.
    EXPECT_EQ(ParseRadioDataUInt(nullptr), 0u);
}

} // namespace
