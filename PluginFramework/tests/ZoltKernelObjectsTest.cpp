/*
 * Checks how the kernel object kinds are stored as XML elements and read back, and how their
 * fields, identities and attribute words are declared. Most tests follow one path: an object is
 * made new or loaded from a small element, perhaps changed through its setters, then saved into a
 * property tree or read through its getters. ForEachKernelObjKind hands each kind in turn to a
 * generic lambda, which takes the type and element name from the kind itself, so a kind added
 * there also needs its rows in the expected tables. Findings about unreadable values reach a
 * CZoltReadLog while a CZoltReadScope is open around the load.
 */
#include "PluginFramework/ZoltKernelObjects.h"
#include "PluginFramework/ZoltKernelKeys.h"
#include "PluginFramework/ZoltSettingReading.h"

#include "PluginFramework/testsupport/TestXml.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>

using namespace Kernel;
using namespace Kernel::Standard;
using boost::property_tree::ptree;

namespace {

// A new object of the kind stored under the element name.
std::unique_ptr<CZoltKernelObjBase> MakeByElement(const std::string& element) {
    // Stays null when no kind has this element name; EveryKeyRoundTrips tests for that before it
    // uses the object.
    std::unique_ptr<CZoltKernelObjBase> made;
    ForEachKernelObjKind([&](auto prototype) {
        using T = decltype(prototype);
        // The prototype only carries the type T; the object handed back is a new one made from it.
        if (element == T::kElement)
            made = std::make_unique<T>();
    });
    return made;
}

// Gives the saved node as one text, so a comparison catches the order of the keys as well as their
// values. The element name comes from the caller because Save fills only what is inside the
// element.
std::string Saved(const CZoltKernelObjBase& obj, const std::string& element, bool symbolic = false) {
    ptree node;
    obj.Save(node, symbolic);
    return testxml::Compact(node, element);
}

// The attributes every kind writes before its own. The expected texts below go on right after it,
// still inside the opening tag.
const char* const kBase = R"(name="" externaluse="false" objname="")";

// A new object of every kind, as Save writes it: key order and new-object values.
TEST(KernelObjects, NewObjectsSaveTheirKeysInOrder) {
    // Each row is the rest of an element after "<", the name, a space and kBase. A row starting
    // with ">" is a kind with no attribute of its own, and Exc keeps all its values in attributes,
    // so it ends in "/>". Empty texts such as CFG_TSKEXINF are written as empty elements, not left
    // out.
    const std::map<std::string, std::string> expected = {
        {"Task", R"( CFG_TSKID="ID_TASK"><CFG_TASK>Task</CFG_TASK><CFG_ITSKPRI>1</CFG_ITSKPRI>)"
                 R"(<CFG_TSKEXINF/><CFG_TSKATR>2</CFG_TSKATR><CFG_STKSZ>1024</CFG_STKSZ></Task>)"},
        {"Semaphore", R"( CFG_SEMID="ID_SEM"><CFG_ISEMCNT>0</CFG_ISEMCNT><CFG_MAXSEM>1</CFG_MAXSEM>)"
                      R"(<CFG_SEMATR>0</CFG_SEMATR></Semaphore>)"},
        {"EventFlag",
         R"( CFG_FLGID="ID_FLG"><CFG_FLGATR>0</CFG_FLGATR><CFG_IFLGPTN>0x0</CFG_IFLGPTN></EventFlag>)"},
        {"DataQueue",
         R"( CFG_DTQID="ID_DTQ"><CFG_DTQATR>0</CFG_DTQATR><CFG_DTQCNT>10</CFG_DTQCNT></DataQueue>)"},
        {"Mailbox",
         R"( CFG_MBXID="ID_MBX"><CFG_MBXATR>0</CFG_MBXATR><CFG_MAXMPRI>1</CFG_MAXMPRI></Mailbox>)"},
        {"Mutex", R"( CFG_MTXID="ID_MTX"><CFG_MTXATR>0</CFG_MTXATR><CFG_CEILPRI>1</CFG_CEILPRI></Mutex>)"},
        {"MessageBuffer", R"( CFG_MBFID="ID_MBF"><CFG_MBFATR>0</CFG_MBFATR><CFG_MAXMSZ>1</CFG_MAXMSZ>)"
                          R"(<CFG_MBFSZ>256</CFG_MBFSZ></MessageBuffer>)"},
        {"Rendezvous", R"( CFG_PORID="ID_POR"><CFG_PORATR>0</CFG_PORATR><CFG_MAXCMSZ>1</CFG_MAXCMSZ>)"
                       R"(<CFG_MAXRMSZ>1</CFG_MAXRMSZ></Rendezvous>)"},
        {"FixedMemPool",
         R"( CFG_MPFID="ID_MPF"><CFG_MPFATR>0</CFG_MPFATR><CFG_BLKCNT>1</CFG_BLKCNT>)"
         R"(<CFG_BLKSZ>256</CFG_BLKSZ><CFG_MPFDIRECT>true</CFG_MPFDIRECT><CFG_MPFEXP/></FixedMemPool>)"},
        {"VariableMemPool",
         R"( CFG_MPLID="ID_MPL"><CFG_MPLATR>0</CFG_MPLATR><CFG_MPLSZ>256</CFG_MPLSZ></VariableMemPool>)"},
        {"CyclicHandler",
         R"( CFG_CYCID="ID_CYC"><CFG_CYCHDR>cyc_func</CFG_CYCHDR><CFG_CYCEXINF/>)"
         R"(<CFG_CYCTIM>10</CFG_CYCTIM><CFG_CYCPHS>0</CFG_CYCPHS><CFG_CYCATR>0</CFG_CYCATR></CyclicHandler>)"},
        {"AlarmHandler", R"( CFG_ALMID="ID_ALM"><CFG_ALMHDR>alm_func</CFG_ALMHDR><CFG_ALMEXINF/>)"
                         R"(<CFG_ALMATR>0</CFG_ALMATR></AlarmHandler>)"},
        {"OverrunHandler",
         R"(><CFG_OVRHDR>ovr_func</CFG_OVRHDR><CFG_OVRATR>0</CFG_OVRATR></OverrunHandler>)"},
        {"IntHandler",
         R"(><CFG_INHNO>0</CFG_INHNO><CFG_INTHDR>inh_func</CFG_INTHDR><CFG_INHIMASK>1</CFG_INHIMASK>)"
         R"(<CFG_INHATR>0</CFG_INHATR></IntHandler>)"},
        {"Isr",
         R"( CFG_ISRID="ID_ISR"><CFG_ISRINTNO>0</CFG_ISRINTNO><CFG_ISR>isr_func</CFG_ISR><CFG_ISREXINF/>)"
         R"(<CFG_ISRIMASK>1</CFG_ISRIMASK><CFG_ISRATR>0</CFG_ISRATR></Isr>)"},
        {"Exc", R"( no="0" atr="0" type="" hdr=""/>)"},
        {"Dev", R"( CFG_DEVID="ID_DEV"><CFG_CTRBLK/><CFG_DEVHDR>dev_func</CFG_DEVHDR></Dev>)"},
    };
    int kinds = 0;
    ForEachKernelObjKind([&](auto obj) {
        using T = decltype(obj);
        ++kinds;
        // Stands before expected.at, which would throw for a kind without a row. A failure here
        // leaves only the lambda, so the other kinds are still checked.
        ASSERT_TRUE(expected.count(T::kElement)) << T::kElement;
        EXPECT_EQ(Saved(obj, T::kElement),
                  std::string("<") + T::kElement + " " + kBase + expected.at(T::kElement));
    });
    // The loop alone would not notice a table row whose kind is no longer visited; the count does.
    EXPECT_EQ(kinds, 17);
}

TEST(KernelObjects, KindNumbers) {
    // Both maps are compared whole, so a missing, an added or a renumbered kind fails. The numbers
    // have gaps (no kind here has 15 or 17), so a kind's number cannot be taken from its position
    // in a list.
    std::map<std::string, int> kinds;
    ForEachKernelObjKind([&](auto obj) { kinds[decltype(obj)::kElement] = obj.GetKind(); });
    const std::map<std::string, int> expected = {{"Task", 0},
                                                 {"Semaphore", 1},
                                                 {"EventFlag", 2},
                                                 {"DataQueue", 3},
                                                 {"Mailbox", 4},
                                                 {"Mutex", 5},
                                                 {"MessageBuffer", 6},
                                                 {"Rendezvous", 7},
                                                 {"FixedMemPool", 8},
                                                 {"VariableMemPool", 9},
                                                 {"CyclicHandler", 10},
                                                 {"AlarmHandler", 11},
                                                 {"OverrunHandler", 12},
                                                 {"IntHandler", 13},
                                                 {"Isr", 14},
                                                 {"Exc", 16},
                                                 {"Dev", 18}};
    EXPECT_EQ(kinds, expected);
}

// Every stored key set to something other than its default: loading and
// saving again gives the same element.
TEST(KernelObjects, EveryKeyRoundTrips) {
    // Each text is both the input and the expected output, so it has to be spelled as Save spells
    // it: the same key order and no spaces between elements. The data queue's count of 0 also
    // shows that a stored zero is not taken for a missing key, which would give 10. The task's 243
    // is split at loading into 1 and 0xF2 and joined again at saving.
    const char* const elements[] = {
        R"(<Task name="u" externaluse="true" objname="o" CFG_TSKID="ID_T9"><CFG_TASK>t9</CFG_TASK>)"
        R"(<CFG_ITSKPRI>3</CFG_ITSKPRI><CFG_TSKEXINF>(VP_INT)5</CFG_TSKEXINF><CFG_TSKATR>243</CFG_TSKATR>)"
        R"(<CFG_STKSZ>4096</CFG_STKSZ></Task>)",
        R"(<Semaphore name="u" externaluse="true" objname="o" CFG_SEMID="S"><CFG_ISEMCNT>2</CFG_ISEMCNT>)"
        R"(<CFG_MAXSEM>7</CFG_MAXSEM><CFG_SEMATR>1</CFG_SEMATR></Semaphore>)",
        R"(<EventFlag name="u" externaluse="true" objname="o" CFG_FLGID="F"><CFG_FLGATR>7</CFG_FLGATR>)"
        R"(<CFG_IFLGPTN>0x80000000</CFG_IFLGPTN></EventFlag>)",
        R"(<DataQueue name="u" externaluse="true" objname="o" CFG_DTQID="D"><CFG_DTQATR>1</CFG_DTQATR>)"
        R"(<CFG_DTQCNT>0</CFG_DTQCNT></DataQueue>)",
        R"(<Mailbox name="u" externaluse="true" objname="o" CFG_MBXID="M"><CFG_MBXATR>3</CFG_MBXATR>)"
        R"(<CFG_MAXMPRI>4</CFG_MAXMPRI></Mailbox>)",
        R"(<Mutex name="u" externaluse="true" objname="o" CFG_MTXID="X"><CFG_MTXATR>3</CFG_MTXATR>)"
        R"(<CFG_CEILPRI>2</CFG_CEILPRI></Mutex>)",
        R"(<MessageBuffer name="u" externaluse="true" objname="o" CFG_MBFID="B"><CFG_MBFATR>1</CFG_MBFATR>)"
        R"(<CFG_MAXMSZ>8</CFG_MAXMSZ><CFG_MBFSZ>64</CFG_MBFSZ></MessageBuffer>)",
        R"(<Rendezvous name="u" externaluse="true" objname="o" CFG_PORID="P"><CFG_PORATR>1</CFG_PORATR>)"
        R"(<CFG_MAXCMSZ>5</CFG_MAXCMSZ><CFG_MAXRMSZ>6</CFG_MAXRMSZ></Rendezvous>)",
        R"(<FixedMemPool name="u" externaluse="true" objname="o" CFG_MPFID="F"><CFG_MPFATR>1</CFG_MPFATR>)"
        R"(<CFG_BLKCNT>3</CFG_BLKCNT><CFG_BLKSZ>10</CFG_BLKSZ><CFG_MPFDIRECT>false</CFG_MPFDIRECT>)"
        R"(<CFG_MPFEXP>sizeof(T_MSG)</CFG_MPFEXP></FixedMemPool>)",
        R"(<VariableMemPool name="u" externaluse="true" objname="o" CFG_MPLID="V"><CFG_MPLATR>1</CFG_MPLATR>)"
        R"(<CFG_MPLSZ>100</CFG_MPLSZ></VariableMemPool>)",
        R"(<CyclicHandler name="u" externaluse="true" objname="o" CFG_CYCID="C"><CFG_CYCHDR>h</CFG_CYCHDR>)"
        R"(<CFG_CYCEXINF>1</CFG_CYCEXINF><CFG_CYCTIM>20</CFG_CYCTIM><CFG_CYCPHS>3</CFG_CYCPHS>)"
        R"(<CFG_CYCATR>199</CFG_CYCATR></CyclicHandler>)",
        R"(<AlarmHandler name="u" externaluse="true" objname="o" CFG_ALMID="A"><CFG_ALMHDR>h</CFG_ALMHDR>)"
        R"(<CFG_ALMEXINF>2</CFG_ALMEXINF><CFG_ALMATR>65</CFG_ALMATR></AlarmHandler>)",
        R"(<OverrunHandler name="u" externaluse="true" objname="o"><CFG_OVRHDR>h</CFG_OVRHDR>)"
        R"(<CFG_OVRATR>1</CFG_OVRATR></OverrunHandler>)",
        R"(<IntHandler name="u" externaluse="true" objname="o"><CFG_INHNO>33</CFG_INHNO><CFG_INTHDR>h</CFG_INTHDR>)"
        R"(<CFG_INHIMASK>5</CFG_INHIMASK><CFG_INHATR>128</CFG_INHATR></IntHandler>)",
        R"(<Isr name="u" externaluse="true" objname="o" CFG_ISRID="I"><CFG_ISRINTNO>40</CFG_ISRINTNO>)"
        R"(<CFG_ISR>r</CFG_ISR><CFG_ISREXINF>9</CFG_ISREXINF><CFG_ISRIMASK>2</CFG_ISRIMASK>)"
        R"(<CFG_ISRATR>64</CFG_ISRATR></Isr>)",
        R"(<Exc name="u" externaluse="true" objname="o" no="6" atr="1" type="IRQ" hdr="irq_handler"/>)",
        R"(<Dev name="u" externaluse="true" objname="o" CFG_DEVID="DV"><CFG_CTRBLK>cb</CFG_CTRBLK>)"
        R"(<CFG_DEVHDR>h</CFG_DEVHDR></Dev>)",
    };
    for (const char* xml : elements) {
        const auto doc = testxml::Parse(xml);
        // The element is the first child of the parsed tree: its name picks the kind, and its
        // content is what Load gets.
        const std::string element = doc.front().first;
        auto obj = MakeByElement(element);
        ASSERT_TRUE(obj) << element;
        EXPECT_TRUE(obj->Load(doc.front().second, false));
        EXPECT_EQ(Saved(*obj, element), xml);
        // The object's name is stored as objname, while the attribute called name holds userinf;
        // the different values "o" and "u" show a mix-up of the two.
        EXPECT_EQ(obj->name(), "o");
        EXPECT_EQ(obj->userinf(), "u");
        EXPECT_TRUE(obj->externaluse());
    }
}

// An element without keys loads as a new object, except the pool sizes.
TEST(KernelObjects, EmptyElementLoadsNewObjectButPoolSizes) {
    ForEachKernelObjKind([&](auto fresh) {
        using T = decltype(fresh);
        T loaded;
        // With no key at all, each field has to fall back by itself to the value of a new object.
        loaded.Load(ptree(), false);
        T expected;
        // A new pool of this kind has a block size of 256, but a missing key reads as 512, so the
        // expected object is moved to 512 before the comparison. The branch is compiled for this
        // kind alone, so the other kinds need no blksz.
        if constexpr (std::is_same<T, CZoltFixedMemPool>::value) {
            EXPECT_EQ(loaded.blksz(), 512u);
            expected.set_blksz(512);
        }
        // The same difference for this pool's size: 256 when new, 512 when the key is missing.
        if constexpr (std::is_same<T, CZoltVariableMemPool>::value) {
            EXPECT_EQ(loaded.mplsz(), 512u);
            expected.set_mplsz(512);
        }
        EXPECT_EQ(Saved(loaded, T::kElement), Saved(expected, T::kElement)) << T::kElement;
    });
}

TEST(KernelObjects, CheckOnlyTestsUserObjectAndReadsNothing) {
    // A child element devuse, net_use or system_use makes the answer false, whether it is empty or
    // holds a text, and also when ordinary keys stand beside it.
    const struct {
        const char* xml;
        bool user;
    } cases[] = {
        {R"(<Semaphore CFG_SEMID="S"><devuse/><CFG_MAXSEM>5</CFG_MAXSEM></Semaphore>)", false},
        {R"(<Semaphore CFG_SEMID="S"><net_use>1</net_use></Semaphore>)", false},
        {R"(<Semaphore CFG_SEMID="S"><system_use/></Semaphore>)", false},
        {R"(<Semaphore CFG_SEMID="S"><CFG_MAXSEM>5</CFG_MAXSEM></Semaphore>)", true},
        {R"(<Semaphore CFG_SEMID="S" devuse="1"/>)", true}, // an attribute is no marker
    };
    for (const auto& c : cases) {
        CZoltSemaphore sem;
        // 9 is neither a new semaphore's 1 nor the 5 in the elements, so both a reset and a read
        // would show below.
        sem.set_maxsem(9);
        sem.set_name("kept");
        EXPECT_EQ(sem.Load(testxml::Element(c.xml), true), c.user) << c.xml;
        EXPECT_EQ(sem.semid(), "ID_SEM");
        EXPECT_EQ(sem.maxsem(), 9u);
        EXPECT_EQ(sem.name(), "kept");
    }
}

TEST(KernelObjects, LoadKeepsMemoryOnlyFieldsAndReadsDefaultsForBadValues) {
    CZoltTask task;
    // Both are set away from a new task's values, output true and usesysmem false, so a Load that
    // reset the fields without a stored key would be noticed.
    task.set_output(false);
    task.set_usesysmem(true);
    task.Load(testxml::Element(R"(<Task CFG_TSKID=" ID "><CFG_ITSKPRI>-1</CFG_ITSKPRI>)"
                               R"(<CFG_STKSZ> 2048 </CFG_STKSZ><CFG_TSKATR>TA_HLNG</CFG_TSKATR></Task>)"),
              false);
    EXPECT_FALSE(task.output());
    EXPECT_TRUE(task.editable());
    EXPECT_TRUE(task.usesysmem());
    EXPECT_EQ(task.tskid(), " ID "); // texts are taken as they stand
    EXPECT_EQ(task.itskpri(), 1u);   // "-1" is no unsigned number
    // Spaces around a number are passed over, unlike those in a text.
    EXPECT_EQ(task.stksz(), 2048u);
    // A word is no number here, so the attribute reads as a new task's 2: language bit 0, other
    // bits 2.
    EXPECT_EQ(task.tskatr1(), 0u);
    EXPECT_EQ(task.tskatr2(), 2u);
}

TEST(KernelObjects, AttributeWordsAndNumbersReadAsDefaults) {
    // This attribute is read as a decimal number only: words and "0x1" give the default 0, though
    // an event flag's pattern does take the "0x" form. 4294967296 is one more than 32 bits hold
    // and reads as the default too.
    const struct {
        const char* text;
        uint32_t sematr;
    } cases[] = {{"1", 1}, {"TA_TPRI", 0}, {"0x1", 0}, {" 1 ", 1}, {"4294967296", 0}};
    for (const auto& c : cases) {
        CZoltSemaphore sem;
        // The element is called S and still loads: the caller chooses the kind, and the element's
        // name is not compared with it.
        sem.Load(testxml::Element(std::string("<S><CFG_SEMATR>") + c.text + "</CFG_SEMATR></S>"), false);
        EXPECT_EQ(sem.sematr(), c.sematr) << c.text;
    }
}

TEST(KernelObjects, ExternalUseWords) {
    // Of these words only "true" and "1" read as true; case counts, so "TRUE" reads as false like
    // "yes".
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"true", true}, {"1", true},    {"false", false},
                 {"0", false},   {"yes", false}, {"TRUE", false}};
    for (const auto& c : cases) {
        CZoltDev dev;
        dev.Load(testxml::Element(std::string(R"(<Dev externaluse=")") + c.text + R"("/>)"), false);
        EXPECT_EQ(dev.externaluse(), c.value) << c.text;
    }
}

// A value neither field holds is no attribute of a task: reported to the read
// log, never held with bits dropped (as it was once).
TEST(KernelObjects, TaskAttributeSplitsIntoLanguageBitAndOtherBits) {
    // 67 is 0x43: its lowest bit goes to tskatr1 and the remaining 0x42 to tskatr2. 12 is 0x0C and
    // 511 is 0x1FF, both with bits that neither field holds, so the whole value gives way to a new
    // task's 2 and not just the extra bits. A missing key gives the same 2 but is not reported.
    const struct {
        const char* stored; // nullptr: no key
        uint32_t tskatr1, tskatr2;
        const char* saved;
        bool reported;
    } cases[] = {
        {nullptr, 0, 0x02, "2", false}, {"243", 1, 0xF2, "243", false}, {"1", 1, 0, "1", false},
        {"67", 1, 0x42, "67", false},   {"511", 0, 0x02, "2", true},    {"12", 0, 0x02, "2", true},
        {"-3", 0, 0x02, "2", true},
    };
    for (const auto& c : cases) {
        CZoltTask task;
        ptree node;
        // With nullptr the key is left out altogether, which is another case than a key with an
        // unreadable value.
        if (c.stored)
            node.put("CFG_TSKATR", c.stored);
        CZoltReadLog log;
        {
            // Load takes no log, so the open scope is what leads its findings to this one. The
            // braces close the scope before the findings are counted.
            CZoltReadScope scope(log, "Task ID_T");
            task.Load(node, false);
        }
        EXPECT_EQ(task.tskatr1(), c.tskatr1) << (c.stored ? c.stored : "none");
        EXPECT_EQ(task.tskatr2(), c.tskatr2);
        // Saving joins the two fields again, 1 and 0xF2 giving 243. After a refused value the
        // saved key is 2, so a stored 511 does not come back.
        ptree saved;
        task.Save(saved, false);
        EXPECT_EQ(saved.get<std::string>("CFG_TSKATR"), c.saved);
        // Has to end the test on a wrong count, since the first finding is read below.
        ASSERT_EQ(log.GetFindings().size(), c.reported ? 1u : 0u) << (c.stored ? c.stored : "none");
        if (c.reported) {
            EXPECT_EQ(log.GetFindings()[0].key, "CFG_TSKATR");
        }
    }
}

// Decimal, or "0x"/"0X" and hexadecimal digits, the whole text; anything
// else is reported and reads as a new flag's pattern.
TEST(KernelObjects, EventFlagPatternTexts) {
    // "0x100000000" and "4294967296" are the same number, one more than 32 bits hold, and both are
    // refused. An empty text is reported while a missing key is not, though both read as 0. Spaces
    // before or after the digits do no harm.
    const struct {
        const char* text; // nullptr: no key
        uint32_t value;
        bool reported;
    } cases[] = {
        {"0xff", 255, false},
        {"255", 255, false},
        {"255 ", 255, false},
        {"0XFF", 255, false},
        {" 7", 7, false},
        {"0x80000000", 0x80000000u, false},
        {"0xFFFFFFFF", 0xFFFFFFFFu, false},
        {nullptr, 0, false},
        {"12ab", 0, true},
        {"", 0, true},
        {"0x", 0, true},
        {"0x1G", 0, true},
        {"0x100000000", 0, true},
        {"4294967296", 0, true},
        {"-1", 0, true},
    };
    for (const auto& c : cases) {
        CZoltEventFlag flag;
        // 99 is in no row, so a Load that left the old pattern standing would show, also where the
        // key is missing.
        flag.set_iflgptn(99);
        ptree node;
        if (c.text)
            node.put("CFG_IFLGPTN", c.text);
        CZoltReadLog log;
        {
            CZoltReadScope scope(log, "EventFlag ID_F");
            flag.Load(node, false);
        }
        EXPECT_EQ(flag.iflgptn(), c.value) << (c.text ? c.text : "none");
        EXPECT_EQ(log.GetFindings().size(), c.reported ? 1u : 0u) << (c.text ? c.text : "none");
    }
    CZoltEventFlag flag;
    flag.set_iflgptn(0x80000000u);
    // The argument decides on the "0x" prefix: true writes it, false gives the bare digits. Save
    // uses the prefixed form with lower-case digits, so a pattern read from "255" or "0XFF" is
    // stored as "0xff".
    EXPECT_EQ(flag.iflgptn_by_str(true), "0x80000000");
    flag.set_iflgptn(255);
    EXPECT_EQ(flag.iflgptn_by_str(false), "ff");
    ptree saved;
    flag.Save(saved, false);
    EXPECT_EQ(saved.get<std::string>("CFG_IFLGPTN"), "0xff");
}

TEST(KernelObjects, IntHandlerNumberMustBeAnElement) {
    CZoltIntHandler inh;
    // The number stands here as an attribute, where this kind does not look for it, so it keeps a
    // new handler's 0. The handler's name is a child element and is read, which shows that the
    // load itself took place.
    inh.Load(testxml::Element(R"(<IntHandler CFG_INHNO="5"><CFG_INTHDR>h</CFG_INTHDR></IntHandler>)"), false);
    EXPECT_EQ(inh.inhno(), 0u);
    EXPECT_EQ(inh.inthdr(), "h");
}

TEST(KernelObjects, AttributeWords) {
    // Each family reads the number in its own way, and a clear bit may have a word too, as TA_HLNG
    // and TA_TFIFO do. A task's 0x42 is TA_ACT for 0x02 and TA_FPU for 0x40, with TA_HLNG between
    // them because bit 0x01 is clear. A handler's 0x86 gives only TA_HLNG and TA_VPU: its bits
    // 0x02 and 0x04 have no word there and are passed over. A mutex attribute is one choice and
    // not a set of bits, so 5 gives an empty text. The space after a closing TA_WSGL is part of
    // the expected text.
    const struct {
        ZoltAttrFamily family;
        uint32_t value;
        const char* words;
    } cases[] = {
        {ZoltAttrFamily::kQueueOrder, 0, "TA_TFIFO"},
        {ZoltAttrFamily::kQueueOrder, 3, "TA_TPRI"},
        {ZoltAttrFamily::kEventFlag, 0, "TA_TFIFO | TA_WSGL "},
        {ZoltAttrFamily::kEventFlag, 7, "TA_TPRI | TA_WMUL | TA_CLR"},
        {ZoltAttrFamily::kEventFlag, 4, "TA_TFIFO | TA_WSGL | TA_CLR"},
        {ZoltAttrFamily::kMailbox, 0, "TA_TFIFO | TA_MFIFO"},
        {ZoltAttrFamily::kMailbox, 3, "TA_TPRI | TA_MPRI"},
        {ZoltAttrFamily::kMutex, 0, "TA_TFIFO"},
        {ZoltAttrFamily::kMutex, 2, "TA_INHERIT"},
        {ZoltAttrFamily::kMutex, 3, "TA_CEILING"},
        {ZoltAttrFamily::kMutex, 5, ""},
        {ZoltAttrFamily::kTask, 0, "TA_HLNG"},
        {ZoltAttrFamily::kTask, 0x42, "TA_ACT | TA_HLNG | TA_FPU"},
        {ZoltAttrFamily::kTask, 0xF3, "TA_ACT | TA_ASM | TA_USR | TA_DSP | TA_FPU | TA_VPU"},
        {ZoltAttrFamily::kCyclic, 0xC7, "TA_ASM | TA_STA | TA_PHS | TA_FPU | TA_VPU"},
        {ZoltAttrFamily::kCyclic, 0, "TA_HLNG"},
        {ZoltAttrFamily::kHandler, 0x41, "TA_ASM | TA_FPU"},
        {ZoltAttrFamily::kHandler, 0x86, "TA_HLNG | TA_VPU"},
        {ZoltAttrFamily::kNumber, 17, "17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoltAttrWords(c.family, c.value), c.words) << int(c.family) << " " << c.value;
}

TEST(KernelObjects, SymbolicSaveWritesWordsOnlyInTheAttributeKey) {
    CZoltMutex mtx;
    // No mutex word belongs to 5; the key is still written, with an empty text.
    mtx.set_mtxatr(5);
    ptree node;
    mtx.Save(node, true);
    EXPECT_EQ(node.get<std::string>("CFG_MTXATR"), "");
    CZoltSemaphore sem;
    // Both fields get 3, so the saved keys show that only the attribute turns into words while the
    // count stays a number.
    sem.set_sematr(3);
    sem.set_maxsem(3);
    ptree semNode;
    sem.Save(semNode, true);
    EXPECT_EQ(semNode.get<std::string>("CFG_SEMATR"), "TA_TPRI");
    EXPECT_EQ(semNode.get<std::string>("CFG_MAXSEM"), "3");
    CZoltExc exc;
    exc.set_excatr(3);
    ptree excNode;
    exc.Save(excNode, true);
    // An exception's attribute has no words and stays a number in a symbolic save as well.
    EXPECT_EQ(excNode.get<std::string>("<xmlattr>.atr"), "3");
    // An export does not load back: words read as the default.
    CZoltSemaphore back;
    back.Load(semNode, false);
    EXPECT_EQ(back.sematr(), 0u);
}

TEST(KernelObjects, CopyTakesEveryFieldStoredOrNot) {
    CZoltTask task;
    // These three have no stored key, so a copy made by saving and loading again would lose them;
    // Copy has to take them over directly.
    task.set_output(false);
    task.set_editable(false);
    task.set_usesysmem(true);
    task.set_tskid("ID_X");
    task.set_name("n");
    CZoltTask copy;
    copy.Copy(task);
    EXPECT_FALSE(copy.output());
    EXPECT_FALSE(copy.editable());
    EXPECT_TRUE(copy.usesysmem());
    EXPECT_EQ(copy.tskid(), "ID_X");
    EXPECT_EQ(copy.name(), "n");

    CZoltMailbox mbx;
    // Two more fields kept in memory only, one taken over by the copy constructor and the other by
    // Copy.
    mbx.set_mprihd(7);
    CZoltFixedMemPool mpf;
    mpf.set_mpf(9);
    EXPECT_EQ(CZoltMailbox(mbx).mprihd(), 7u);
    CZoltFixedMemPool mpfCopy;
    mpfCopy.Copy(mpf);
    EXPECT_EQ(mpfCopy.mpf(), 9u);

    // Resetting goes back to a new object's values, for the fields without a stored key too.
    copy.Reset();
    EXPECT_TRUE(copy.output());
    EXPECT_FALSE(copy.usesysmem());
    EXPECT_EQ(copy.tskid(), "ID_TASK");
}

TEST(KernelObjects, IdentityIsTheKindsKeyField) {
    // Each pair below first differs in another field and is still the same object, then differs in
    // the key field and is not. For a task the key field is its ID.
    CZoltTask a, b;
    b.set_task("other");
    EXPECT_TRUE(a.HasSameIdentity(b));
    b.set_tskid("id_task");
    EXPECT_FALSE(a.HasSameIdentity(b)); // case counts

    // An interrupt handler is told apart by its interrupt number, not by the name of its function.
    CZoltIntHandler i1, i2;
    i2.set_inthdr("other");
    EXPECT_TRUE(i1.HasSameIdentity(i2));
    i2.set_inhno(1);
    EXPECT_FALSE(i1.HasSameIdentity(i2));

    // This kind stores neither an ID nor a number, so the name of its function is the identity.
    CZoltOverrunHandler o1, o2;
    o2.set_ovratr(1);
    EXPECT_TRUE(o1.HasSameIdentity(o2));
    o2.set_ovrhdr("x");
    EXPECT_FALSE(o1.HasSameIdentity(o2));

    // An exception is told apart by its number, and two handlers given for one number count as the
    // same object.
    CZoltExc e1, e2;
    e2.set_exchdr("h");
    EXPECT_TRUE(e1.HasSameIdentity(e2));
    e2.set_excno(3);
    EXPECT_FALSE(e1.HasSameIdentity(e2));
}

} // namespace

namespace {

// Every field is declared with the key it is stored under and a C role: the
// field of that name, the key Save writes (the fields kept in memory only
// are declared under their own names, and Save writes no such key).
TEST(KernelObjects, EveryFieldIsDeclaredWithTheKeyItIsStoredUnder) {
    // A new field without a stored key has to be named here, or the comparison of stored below
    // fails for it. A field named here that Save does write fails as well.
    const std::set<std::string> memoryOnly = {"output", "editable", "usesysmem", "mprihd", "mpf"};
    ForEachKernelObjKind([&](auto prototype) {
        using T = decltype(prototype);
        ptree node;
        // A new object is enough, since Save writes empty texts and zeros too and so leaves no
        // stored key out.
        prototype.Save(node, false);
        std::set<std::string> names;
        for (const ZoltKernelField& field : T::Fields()) {
            SCOPED_TRACE(std::string(T::kElement) + "." + field.name);
            // The insertion fails for a name met before, so two fields of one name are caught.
            // Keys may repeat: tskatr1 and tskatr2 are both stored under CFG_TSKATR.
            EXPECT_TRUE(names.insert(field.name).second);
            ASSERT_STRNE(field.key, "");
            // Addresses are compared, so FieldNamed has to give the entry of the very table that
            // Fields returns, not an equal copy.
            EXPECT_EQ(T::FieldNamed(field.name), &field);
            // The declared key does not tell whether it is an attribute or a child element, so
            // both places are searched.
            const bool stored =
                node.get_child_optional(ptree::path_type(std::string("<xmlattr>.") + field.key, '.')) ||
                node.get_child_optional(ptree::path_type(field.key, '.'));
            EXPECT_EQ(stored, !memoryOnly.count(field.name));
            if (!stored) {
                // With no stored key to name, the field's own name stands in as its key.
                EXPECT_EQ(std::string(field.key), field.name);
            }
        }
        // The identity's key is one of them.
        bool identity = false;
        for (const ZoltKernelField& field : T::Fields())
            identity = identity || std::string(field.key) == T::IdentityKeyName();
        EXPECT_TRUE(identity) << T::kElement;
        // An unknown name gives a null pointer, so a caller has to test the result before using
        // it.
        EXPECT_EQ(T::FieldNamed("no_such_field"), nullptr);
    });
}

} // namespace

// A declared key is the path without "<xmlattr>.": an attribute's key is
// its name, a child element's its path as it stands.
TEST(KernelObjects, DeclaredKeysArePathsWithoutTheAttributePrefix) {
    // Evaluated while compiling, so making a key has to stay possible in a constant expression.
    // The string_view compares the characters.
    static_assert(std::string_view(ZoltKernelKey("<xmlattr>.CFG_TSKID", ZoltCRole::IdName()).key) ==
                  "CFG_TSKID");
    // The prefix counts only together with its dot: "<xmlattr>" alone and "<xmlattr>CFG_X" stay
    // whole, while "<xmlattr>.no" becomes "no".
    const struct {
        const char* path;
        const char* key;
    } cases[] = {
        {"<xmlattr>.CFG_TSKID", "CFG_TSKID"}, {"CFG_STKSZ", "CFG_STKSZ"},           {"<xmlattr>.no", "no"},
        {"<xmlattr>", "<xmlattr>"},           {"<xmlattr>CFG_X", "<xmlattr>CFG_X"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ZoltKernelKey(c.path, ZoltCRole::String()).key, c.key) << c.path;
}

// Every field a kind stores is read and written under the key the framework
// declares for it, with the declared role: the kinds, the kernel plug-in and
// the host's batch words name the same key.
TEST(KernelObjects, StoredFieldsTakeTheirKeyAndRoleFromTheDeclaration) {
    // Pairs a kind's field, looked up by name, with the constant it should be declared from. Both
    // halves of the task attribute point to kTskatr, because one stored number is split over two
    // fields.
    const struct {
        const ZoltKernelField* field;
        const ZoltKernelKey& declared;
    } cases[] = {
        {CZoltTask::FieldNamed("tskid"), ZoltKernelKeys::kTskid},
        {CZoltTask::FieldNamed("stksz"), ZoltKernelKeys::kStksz},
        {CZoltTask::FieldNamed("tskatr1"), ZoltKernelKeys::kTskatr},
        {CZoltTask::FieldNamed("tskatr2"), ZoltKernelKeys::kTskatr},
        {CZoltEventFlag::FieldNamed("iflgptn"), ZoltKernelKeys::kIflgptn},
        {CZoltMailbox::FieldNamed("mbxmpri"), ZoltKernelKeys::kMaxmpri},
        {CZoltFixedMemPool::FieldNamed("direct"), ZoltKernelKeys::kMpfdirect},
        {CZoltFixedMemPool::FieldNamed("expression"), ZoltKernelKeys::kMpfexp},
        {CZoltIntHandler::FieldNamed("inhno"), ZoltKernelKeys::kInhno},
        {CZoltExc::FieldNamed("exchdr"), ZoltKernelKeys::kExcElementHdr},
        {CZoltDev::FieldNamed("ctrblk"), ZoltKernelKeys::kCtrblk},
    };
    for (const auto& c : cases) {
        // A misspelled or renamed field gives null here, and the lines below read through the
        // pointer.
        ASSERT_NE(c.field, nullptr) << c.declared.key;
        EXPECT_STREQ(c.field->key, c.declared.key);
        // Roles are compared by the text that describes them, so a role that differs only in what
        // Describe leaves out would pass.
        EXPECT_EQ(c.field->role.Describe(), c.declared.role.Describe()) << c.declared.key;
    }
    // The identity's key has to agree with the same declarations, checked for one kind that keeps
    // it in an attribute and one that keeps it in a child element.
    EXPECT_STREQ(CZoltTask::IdentityKeyName(), ZoltKernelKeys::kTskid.key);
    EXPECT_STREQ(CZoltIntHandler::IdentityKeyName(), ZoltKernelKeys::kInhno.key);
}
