/*
 * Writes plug-in folders to disk for the dialog tests and reads lists and trees back as plain
 * texts. SetUp writes no profile: a test calls WriteProfiles, which goes through WriteKernel,
 * WriteCpu and WriteMiddle, and can still alter the files before it starts the host. Test texts
 * are UTF-8 and the dialogs' are code page 932, so Cp932 converts on the way in and Utf8 on the
 * way out. Column, TreeTexts and FindTreeItem work on the controls of an open dialog.
 */
#pragma once

// The host's dialogs on the offscreen window system, over a program folder
// with the tiny plug-ins: two profiles, three CPU plug-ins (two of one
// vendor, one vendor without chips) and two middleware plug-ins that support
// different chips.

#include "../tests/HostFixture.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include <string>
#include <vector>

namespace DialogTest {

using namespace HostTest;

// The CPU plug-ins share one library and one log, so the guid written into each plug-in file sets
// them apart.
constexpr const char* kCpuB = "{7A1D0002-0000-4000-8000-00000000000B}";
constexpr const char* kCpuZeta = "{7A1D0002-0000-4000-8000-00000000000C}";
constexpr const char* kCpuCompact = "{7A1D0002-0000-4000-8000-00000000000D}";
constexpr const char* kUsbGuid = "{7A1D0004-0000-4000-8000-00000000000B}";

inline std::string Cp932(const std::string& utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

inline std::string Utf8(const std::string& cp932) {
    return babel::sjis_cp932_to_utf8(cp932);
}

class DialogFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Platform::Test::EnsureWindowSystem();
    }
    void TearDown() override {
        // Messages still queued are handled before the base takes its state down, instead of
        // reaching the next test.
        Platform::Test::Pump();
        HostFixture::TearDown();
    }

    // Catalogues are read byte for byte and shown as code page 932.
    void WriteCatalogue(const std::string& path, const std::string& utf8Text) {
        WriteFile(folder.Path(path), Cp932(utf8Text));
    }

    // For "Standard" and "B" the files are Standard/CPU/B/chips.xml and
    // Standard/CPU/B/TinyCpu.plugin. The plug-in names a catalogue of its own but the kernel of
    // the whole profile, so WriteKernel is needed for the same profile, or that reference leads
    // nowhere.
    void WriteCpu(const std::string& profile, const std::string& name, const std::string& guid,
                  const std::string& catalogue) {
        const std::string dir = profile + "/CPU/" + name;
        WriteCatalogue(dir + "/chips.xml", catalogue);
        WriteFile(folder.Path(dir + "/TinyCpu.plugin"),
                  PluginFileText("cfgCpuPlugin", TinyLibrary("TinyCpu"),
                                 "  <KernelPlugin>$(KUVO_CFG)/" + profile +
                                     "/Kernel/TinyKernel/TinyKernel.plugin</KernelPlugin>\n"
                                     "  <ChipFile>$(KUVO_CFG)/" +
                                     dir + "/chips.xml</ChipFile>\n" +
                                     TinyElement("log=\"" + folder.log + "\" guid=\"" + guid + "\"")));
    }

    // One kernel plug-in per profile, at the path WriteCpu puts into its plug-in files; the two
    // must change together.
    void WriteKernel(const std::string& profile) {
        WriteFile(folder.Path(profile + "/Kernel/TinyKernel/TinyKernel.plugin"),
                  PluginFileText("cfgKernelPlugin", TinyLibrary("TinyKernel"),
                                 TinyElement("log=\"" + folder.log + "\"")));
    }

    // Chip names and displayName are put between quotes unescaped, so they must not hold '"', '&'
    // or '<'. With no chips, support.xml is still written, with an empty list.
    void WriteMiddle(const std::string& profile, const std::string& name, const std::string& guid,
                     const std::string& displayName, const std::vector<std::string>& chips) {
        const std::string dir = profile + "/Middle/" + name;
        std::string support = "<chips>\n";
        for (const std::string& chip : chips)
            support += "  <chip name=\"" + chip + "\"/>\n";
        WriteFile(folder.Path(dir + "/support.xml"), support + "</chips>\n");
        WriteFile(folder.Path(dir + "/TinyMiddle.plugin"),
                  PluginFileText("cfgMiddlePlugin", TinyLibrary("TinyMiddle"),
                                 "  <SupportChip>$(KUVO_CFG)/" + dir + "/support.xml</SupportChip>\n" +
                                     TinyElement("log=\"" + folder.log + "\" guid=\"" + guid + "\" name=\"" +
                                                 displayName + "\"")));
    }

    // Standard: vendor Morvane from two CPU plug-ins (RZA1H and RZA2M, and
    // RZA2L), vendor Zeta without chips; TCP/IP supports RZA1H and RZA2M,
    // USB supports RZA2M and RZA2L. Compact (optional): vendor Kita, chip K1.
    void WriteProfiles(bool withCompact) {
        WriteKernel("Standard");
        // RZA2M stands before RZA1H here, so file order and name order differ. GR-MANGO has an
        // empty init-project, the other two targets have none.
        WriteCpu(
            "Standard", "A", kCpuGuid,
            "<chips vendor=\"Morvane\" family=\"RZ\" core=\"Cortex-A9\">\n"
            "  <chip name=\"RZA2M\" dexml_file=\"RZA2M.dexml\"><description>RZ/A2M "
            "試験用チップ</description>\n"
            "    <targets><target name=\"GR-MANGO\" init-project=\"\"/></targets></chip>\n"
            "  <chip name=\"RZA1H\" dexml_file=\"RZA1H.dexml\"><description>RZ/A1H 評価用</description>\n"
            "    <targets><target name=\"GENMAI\"/><target name=\"RZA1H-EVK\"/></targets></chip>\n"
            "</chips>\n");
        // A's vendor again from a second plug-in, this time without family, core, description or
        // targets.
        WriteCpu(
            "Standard", "B", kCpuB,
            "<chips vendor=\"Morvane\">\n  <chip name=\"RZA2L\" dexml_file=\"RZA2L.dexml\"/>\n</chips>\n");
        WriteCpu("Standard", "C", kCpuZeta, "<chips vendor=\"Zeta\"/>\n");
        // The two lists overlap in RZA2M alone: RZA1H goes with TCP/IP only, RZA2L with USB only,
        // and Compact's K1 with neither.
        WriteMiddle("Standard", "M1", kMiddleGuid, "TCP/IP", {"RZA1H", "RZA2M"});
        WriteMiddle("Standard", "M2", kUsbGuid, "USB", {"RZA2M", "RZA2L"});
        if (withCompact) {
            WriteKernel("Compact");
            WriteCpu("Compact", "K", kCpuCompact,
                     "<chips vendor=\"Kita\">\n  <chip name=\"K1\" dexml_file=\"K1.dexml\">"
                     "<description>小さなチップ</description>\n"
                     "    <targets><target name=\"T1\"/></targets></chip>\n</chips>\n");
        }
        WriteFile(folder.Path("KuvoProject.xsl"),
                  "<?xml version=\"1.0\"?>\n<xsl:stylesheet version=\"1.0\"/>\n");
    }

    // Screenshots go where the screenshot command collects them.
    static std::string ShotPath(const std::string& name) {
        const std::string dir = std::string(KUVO_TEST_WORK_DIR) + "/screenshots";
        // Does nothing when the folder is already there, so shots can be taken in any order.
        fs::create_directories(dir);
        return dir + "/" + name + ".png";
    }

    // Fails when the picture is not written, when a character has no glyph or when the layout
    // check does. None of the EXPECTs here ends the function, so one failure does not hide the
    // next. The window must still exist: call it from the handler before the click that closes the
    // dialog.
    static void ExpectShot(HWND window, const std::string& name) {
        const Platform::Test::RenderReport report = Platform::Test::RenderToPng(window, ShotPath(name));
        EXPECT_TRUE(report.written) << name;
        EXPECT_TRUE(report.missingGlyphs.empty()) << ::testing::PrintToString(report.missingGlyphs);
        Platform::Test::ExpectLayout(window, Platform::Test::Fit::Whole, name);
    }
};

// Texts of a list control's column, top to bottom.
inline std::vector<std::string> Column(CListCtrl& list, int column = 0) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, column));
    return texts;
}

// "vendor" and "vendor/chip" for every item, in tree order.
inline std::vector<std::string> TreeTexts(CTreeCtrl& tree) {
    // Walks two levels; anything deeper is left out. Vendor Morvane with chip RZA2L gives
    // "Morvane" and "Morvane/RZA2L", a vendor without chips just its name.
    std::vector<std::string> texts;
    for (HTREEITEM vendor = tree.GetRootItem(); vendor; vendor = tree.GetNextSiblingItem(vendor)) {
        texts.push_back(tree.GetItemText(vendor));
        for (HTREEITEM chip = tree.GetChildItem(vendor); chip; chip = tree.GetNextSiblingItem(chip))
            texts.push_back(tree.GetItemText(vendor) + "/" + tree.GetItemText(chip));
    }
    return texts;
}

// Takes an item's own text, "RZA2L" and not the "Morvane/RZA2L" of TreeTexts. The match is exact,
// a vendor is tried before its chips, and the first from the top wins; null when no item has the
// text.
inline HTREEITEM FindTreeItem(CTreeCtrl& tree, const std::string& text) {
    for (HTREEITEM vendor = tree.GetRootItem(); vendor; vendor = tree.GetNextSiblingItem(vendor)) {
        if (tree.GetItemText(vendor) == text)
            return vendor;
        for (HTREEITEM chip = tree.GetChildItem(vendor); chip; chip = tree.GetNextSiblingItem(chip))
            if (tree.GetItemText(chip) == text)
                return chip;
    }
    return nullptr;
}

} // namespace DialogTest
