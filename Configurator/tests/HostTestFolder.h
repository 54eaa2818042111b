/*
 * Builds on disk the installation that a host test runs against, and reads back what happened
 * there. MakeFolder empties the program folder and fixes the path of the call log; the writers of
 * Folder then add compiler definitions and a profile. The log's path travels to the plug-ins as an
 * attribute in their files, and LogLines reads the calls they recorded. ProjectText supplies a
 * project that names plug-ins by GUID, so the profile has to be in place before such a project is
 * opened. The writer of the profile exists only where the build defines the tiny plug-ins' folder.
 */
#pragma once

// A program folder for host tests: compiler definitions, profiles with the
// tiny test plug-ins and a style-sheet template, laid out as the program
// expects its installation.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace HostTest {

namespace fs = std::filesystem;

// Kept with their braces, the form in which ProjectText puts them into its guid elements.
constexpr const char* kKernelGuid = "{7A1D0001-0000-4000-8000-000000000001}";
constexpr const char* kCpuGuid = "{7A1D0002-0000-4000-8000-000000000002}";
constexpr const char* kMiddleGuid = "{7A1D0004-0000-4000-8000-000000000004}";

// Binary mode keeps line ends as stored, which byte-exact comparisons rely on. A file that cannot
// be opened gives "", the same as an empty one, so a test that must tell them apart has to ask
// whether the file exists.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An output stream does not make folders, so the parents are made first. An existing file is
// replaced whole.
inline void WriteFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A last line without a line end is still returned, and a line end at the very end adds no empty
// line. A missing file gives an empty list.
inline std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A work folder of the running test's own (tests run in parallel).
inline std::string TestWorkFolder() {
    // There is no current test outside a running one, so this may be called from SetUp or a test
    // body but not from a static initializer. The result ends in a name such as
    // "Options.ValueTexts".
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(KUVO_TEST_WORK_DIR) + "/" + info->test_suite_name() + "." + info->name();
}

// A fresh, empty folder.
inline std::string FreshFolder(const std::string& path) {
    // Removing a folder that does not exist is no error, so the first run needs no special case.
    // Both calls throw on a real failure, which keeps a test from going on with old files.
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

#ifdef KUVO_TINY_PLUGIN_DIR
// The name is both folder and file: "TinyCpu" gives "/TinyCpu/TinyCpu.so" below the plug-in
// folder.
inline std::string TinyLibrary(const std::string& name) {
    return std::string(KUVO_TINY_PLUGIN_DIR) + "/" + name + "/" + name + ".so";
}
#endif

// The text of a *.plugin file; extra goes inside the plug-in element.
inline std::string PluginFileText(const std::string& cls, const std::string& library,
                                  const std::string& extra) {
    // The parts are joined without escaping, so a caller passes ready markup: extra has to be
    // complete elements, and a path must not hold characters such as "&".
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Plugin class=\"" + cls + "\">\n  <DllFile>" +
           library + "</DllFile>\n" + extra + "</Plugin>\n";
}

// Attributes are raw text, for instance log="x" name="y", and children is markup placed between
// the tags.
inline std::string TinyElement(const std::string& attributes, const std::string& children = "") {
    return "  <Tiny " + attributes + ">" + children + "</Tiny>\n";
}

// Holds just the two paths; it does not own the files, and copying it or letting it go leaves the
// disk as it is.
struct Folder {
    std::string root; // the program folder
    std::string log;  // every tiny plug-in writes its calls here

    std::string Path(const std::string& relative) const { return root + "/" + relative; }

    // The default text enables GCC, the compiler that ProjectText names. A test passes its own
    // text to replace the whole file.
    void WriteCompilers(
        const std::string& text =
            "<compilers>\n  <compiler name=\"GCC\" enable=\"true\" default=\"true\"/>\n</compilers>\n") {
        WriteFile(Path("Compiler/gcc.compiler"), text);
    }

#ifdef KUVO_TINY_PLUGIN_DIR
    // Profile "Standard" with the tiny kernel (through the CPU plug-in), CPU
    // and middleware plug-ins; tiny attributes per kind go on their <Tiny>.
    void WriteStandardProfile(const std::string& kernelTiny = "", const std::string& cpuTiny = "",
                              const std::string& middleTiny = "", const std::string& kernelChildren = "",
                              const std::string& profile = "Standard") {
        // The space at the end separates the log from the attributes that follow it. XML allows an
        // attribute once in an element, so the tiny arguments must not contain another log.
        const std::string logAttribute = "log=\"" + log + "\" ";
        WriteFile(Path(profile + "/Kernel/TinyKernel/TinyKernel.plugin"),
                  PluginFileText("cfgKernelPlugin", TinyLibrary("TinyKernel"),
                                 "  <StyleSheet>$(KUVO_CFG)/" + profile +
                                     "/Kernel/TinyKernel/TinyKernel.xsl</StyleSheet>\n" +
                                     TinyElement(logAttribute + kernelTiny, kernelChildren)));
        // The kernel plug-in is reached from here: this file names the kernel's file. $(KUVO_CFG)
        // is written literally and left for the program's reader to expand.
        WriteFile(Path(profile + "/CPU/TinyCpu/TinyCpu.plugin"),
                  PluginFileText("cfgCpuPlugin", TinyLibrary("TinyCpu"),
                                 "  <KernelPlugin>$(KUVO_CFG)/" + profile +
                                     "/Kernel/TinyKernel/TinyKernel.plugin</KernelPlugin>\n"
                                     "  <ChipFile>$(KUVO_CFG)/" +
                                     profile +
                                     "/CPU/TinyCpu/chips.xml</ChipFile>\n"
                                     "  <StyleSheet>$(KUVO_CFG)/" +
                                     profile + "/CPU/TinyCpu/TinyCpu.xsl</StyleSheet>\n" +
                                     TinyElement(logAttribute + cpuTiny)));
        // The two chips differ in shape: RZA2M has a description and a target, RZA1H has neither,
        // so both the full and the bare form get read.
        WriteFile(Path(profile + "/CPU/TinyCpu/chips.xml"),
                  "<chips vendor=\"Morvane\" family=\"RZ\" core=\"Cortex-A9\">\n"
                  "  <chip name=\"RZA2M\" dexml_file=\"RZA2M.dexml\"><description>test chip</description>\n"
                  "    <targets><target name=\"Board\" init-project=\"\"/></targets></chip>\n"
                  "  <chip name=\"RZA1H\" dexml_file=\"RZA1H.dexml\"/>\n"
                  "</chips>\n");
        // The name is already given here, so middleTiny must not repeat it.
        WriteFile(Path(profile + "/Middle/TinyMiddle/TinyMiddle.plugin"),
                  PluginFileText("cfgMiddlePlugin", TinyLibrary("TinyMiddle"),
                                 "  <StyleSheet>$(KUVO_CFG)/" + profile +
                                     "/Middle/TinyMiddle/TinyMiddle.xsl</StyleSheet>\n" +
                                     TinyElement(logAttribute + "name=\"TCP/IP\" " + middleTiny)));
        // A style sheet that matches the root and outputs nothing. It lies in the program folder
        // itself, outside the profile. The plug-ins' own style sheets are only named above, not
        // written.
        WriteFile(Path("KuvoProject.xsl"), "<?xml version=\"1.0\"?>\n<xsl:stylesheet version=\"1.0\">\n"
                                           "<xsl:template match=\"/\"/>\n</xsl:stylesheet>\n");
    }
#endif

    // Empty when no plug-in has logged yet, as a missing file reads as no lines.
    std::vector<std::string> LogLines() const {
        return ReadLines(log);
    }
    // Lets a test look at the calls of its next step alone. A log that is already gone is no
    // error.
    void ClearLog() const {
        fs::remove(log);
    }
};

// The log lies beside the program folder, not in it, so emptying that folder would leave an old
// log in place; it is removed separately. Nothing but the folder exists afterwards.
inline Folder MakeFolder(const std::string& path) {
    Folder folder;
    folder.root = FreshFolder(path + "/prog");
    folder.log = path + "/calls.log";
    fs::remove(folder.log);
    return folder;
}

// A project file of the current format naming the plug-ins by GUID.
inline std::string ProjectText(const std::vector<std::string>& guids, const std::string& profile = "Standard",
                               const std::string& sections = "") {
    // GUIDs are written in the order given, and an empty list gives an empty Plugins element.
    // sections is ready markup that goes in after the Propertys element.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\" appversion=\"300\" "
        "profile=\"" +
        profile + "\" compiler=\"GCC\">\n  <Plugins>\n";
    for (const std::string& guid : guids)
        text += "    <guid>" + guid + "</guid>\n";
    text +=
        "  </Plugins>\n  <Propertys>\n    <RunModule>false</RunModule>\n    <RunCommand/>\n"
        "    <ConsoleMode>false</ConsoleMode>\n    <OutputResource>false</OutputResource>\n  </Propertys>\n" +
        sections + "</KuvoProject>\n";
    return text;
}

} // namespace HostTest
