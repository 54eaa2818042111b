// A tiny real plug-in for the tests of the host and the framework: one source,
// built once per kind (TinyKernel, TinyCpu, TinyMiddle). It reads its settings
// from a <Tiny> element of the *.plugin file it is started with, and appends
// one line per call it receives to a log file:
//
//   <Tiny guid="{...}"          GUID in GetPluginInfo (default: built in)
//         nullGuid="true"       GetPluginInfo leaves the GUID null
//         name="..."            display name (default: the library's name)
//         section="..."         element of its project section (default Tiny<Kind>)
//         pages="n"             pages built by New/Open/MigrateProject (default 0)
//         parents="-1,0,x,1"    page i's parent index (default: -1 for page 0, else 0);
//                               "x": the plug-in does not answer for that page
//         bitmap="true"         GetBitmap gives two 16 x 16 images (red, blue on magenta)
//         validate="false"      Validate answers false (a project section may say so too)
//         relay="k"             unknown REQ_GET_PARAM keys go to kind k through UM_GET_PLUGIN_VALUE
//         startResult="n"       what ZoltpStartPlugin answers (default 0)
//         initProject="a/b.tvc" CPU: REQ_GET_INIT_PROJECT answers <library folder>/a/b.tvc
//         log="path">           the call log (macros expanded); none without it
//     <Param key="CFG_A" int="42"/>      integer answer of REQ_GET_PARAM (mode 1 sets it)
//     <Param key="CFG_T" text="hello"/>  text answer
//     <Mem name="stack" size="512"/>     memory-usage item
//   </Tiny>
//
// A project section <Tiny<Kind> validate="..."> holds the same Param and Mem
// children; SaveProject writes it into a "tvc" project or "xml" export whose
// KuvoProject root the host wrote, OpenProject reads it, GenerateSource writes
// <output folder>/<section>.txt.
//
// Its texts 9000 and 9001 come from its own resource table (or 9000 from its
// language library); Start logs both as "Texts <9000>|<9001>".

#include "PluginFramework/IZoltpFormManager.h"
#include "PluginFramework/ZoltMemUsageList.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/ZoltpPluginExports.h"
#include "PluginFramework/ZoltpPluginFile.h"
#include "PluginFramework/ZoltpRequests.h"

#include "Common/NativePath.h"
#include "Common/TalFileVersion.h"
#include "Platform/Resources.h"
#include "Platform/Window.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#if TINY_KIND == 1
using TinyKindBase = CZoltpKernelPlugin;
// Has to stay a string literal: TinySettings joins it to "Tiny" at compile time, so the default
// section of this kind is "TinyKernel".
#define TINY_KIND_NAME "Kernel"
#elif TINY_KIND == 2
using TinyKindBase = CZoltpCpuPlugin;
#define TINY_KIND_NAME "Cpu"
#else
using TinyKindBase = CZoltpMiddlePlugin;
// Any TINY_KIND other than 1 and 2 ends up here.
#define TINY_KIND_NAME "Middle"
#endif

namespace {

namespace pt = boost::property_tree;

// One path for the whole library, empty until TinySettings::Read finds a log attribute. Calls
// received before that leave no line, and a later Read without the attribute keeps the path
// already set.
std::string g_logPath;

// Opens, appends and closes on each call, so a line is in the file once the call returns and
// several libraries can take turns writing to the same log.
void logCall(const std::string& line) {
    if (g_logPath.empty())
        return;
    std::ofstream log(ToNativePath(g_logPath), std::ios::app);
    log << line << '\n';
}

// Keeps null pointers out of std::string, whose constructor must not be given one; a null shows up
// in the log as "(null)".
std::string text(const char* s) {
    return s ? s : "(null)";
}

// isText decides which of the other two fields counts; the unused one keeps its default.
struct TinyParam {
    bool isText = false;
    int number = 0;
    std::string text;
};

// What a project holds for the tiny plug-in: a flag, parameters and memory items.
struct TinyModel {
    bool validate = true;
    std::map<std::string, TinyParam> params;
    CZoltMemUsageList memUsage;

    // Adds to what the model already holds instead of clearing it first. A missing validate
    // attribute leaves the flag alone; "false" and "0" switch it off and any other text switches
    // it on.
    void ReadFrom(const TiXmlElement* element) {
        if (const char* v = element->Attribute("validate"))
            validate = std::strcmp(v, "false") != 0 && std::strcmp(v, "0") != 0;
        for (const TiXmlElement* p = element->FirstChildElement("Param"); p;
             p = p->NextSiblingElement("Param")) {
            const char* key = p->Attribute("key");
            if (!key)
                continue;
            TinyParam param;
            // A text attribute wins over int: a Param with both text="x" and int="4" becomes the
            // text "x", and its number stays 0.
            if (const char* t = p->Attribute("text")) {
                param.isText = true;
                param.text = t;
            } else {
                // Leaves number at 0 when the int attribute is missing or is not a number.
                p->QueryIntAttribute("int", &param.number);
            }
            // A repeated key replaces the earlier entry, whereas repeated Mem elements below are
            // all kept, in file order.
            params[key] = param;
        }
        for (const TiXmlElement* m = element->FirstChildElement("Mem"); m; m = m->NextSiblingElement("Mem")) {
            int size = 0;
            m->QueryIntAttribute("size", &size);
            memUsage.items.emplace_back(text(m->Attribute("name")), static_cast<uint32_t>(size));
        }
    }

    // Starts from an empty model, so nothing of the *.plugin defaults survives a successful load.
    // If the defaults hold CFG_A=42 and the section has no CFG_A, that key is unknown afterwards
    // and GetParam relays it.
    void ReadFrom(const pt::ptree& section) {
        *this = TinyModel();
        validate = section.get<std::string>("<xmlattr>.validate", "true") != "false";
        for (const auto& child : section) {
            if (child.first == "Param") {
                TinyParam param;
                // The presence of the attribute makes it a text, not its content, so a parameter
                // with text="" comes back from a save as an empty text and not as the number 0.
                const auto textValue = child.second.get_optional<std::string>("<xmlattr>.text");
                param.isText = static_cast<bool>(textValue);
                param.text = textValue ? *textValue : "";
                param.number = child.second.get<int>("<xmlattr>.int", 0);
                params[child.second.get<std::string>("<xmlattr>.key", "")] = param;
            } else if (child.first == "Mem") {
                memUsage.items.emplace_back(child.second.get<std::string>("<xmlattr>.name", ""),
                                            child.second.get<uint32_t>("<xmlattr>.size", 0));
            }
        }
    }

    // The counterpart of ReadFrom(ptree): each attribute written here is read back there under the
    // same name. Parameters come out sorted by key, because they are kept in a map.
    pt::ptree Section() const {
        pt::ptree section;
        section.put("<xmlattr>.validate", validate ? "true" : "false");
        for (const auto& param : params) {
            // Uses add, since put would find the first Param again and overwrite it, leaving one
            // element however many parameters there are.
            pt::ptree& p = section.add("Param", "");
            p.put("<xmlattr>.key", param.first);
            if (param.second.isText)
                p.put("<xmlattr>.text", param.second.text);
            else
                p.put("<xmlattr>.int", param.second.number);
        }
        for (const auto& item : memUsage.items) {
            pt::ptree& m = section.add("Mem", "");
            m.put("<xmlattr>.name", item.name);
            m.put("<xmlattr>.size", item.size);
        }
        return section;
    }
};

// Settings of the tiny plug-in, from its *.plugin file.
struct TinySettings {
    std::string guid = TINY_DEFAULT_GUID;
    std::string name = TINY_NAME;
    std::string section = "Tiny" TINY_KIND_NAME;
    int pages = 0;
    // Kept as strings because an entry may be "x" or empty; CTinyForms::GetPageEntry interprets
    // them.
    std::vector<std::string> parents;
    bool bitmap = false;
    int relayKind = 0;
    int startResult = 0;
    bool nullGuid = false;
    std::string initProject;
    TinyModel defaults;

    // Paths in it are expanded with the folders of app, the object reading it.
    void Read(const std::string& pluginFile, const CZoltpApp& app) {
        TiXmlDocument document;
        // When the file cannot be loaded or has no Tiny element, the built-in defaults stay in
        // force and no log path is set.
        if (!document.LoadFile(ToNativePath(pluginFile).c_str(), TIXML_ENCODING_LEGACY) ||
            !document.RootElement())
            return;
        const TiXmlElement* tiny = document.RootElement()->FirstChildElement("Tiny");
        if (!tiny)
            return;
        if (const char* v = tiny->Attribute("guid"))
            guid = v;
        if (const char* v = tiny->Attribute("name"))
            name = v;
        if (const char* v = tiny->Attribute("section"))
            section = v;
        if (const char* v = tiny->Attribute("log"))
            g_logPath = app.ExpandPathMacros(v);
        if (const char* v = tiny->Attribute("initProject"))
            initProject = v;
        tiny->QueryIntAttribute("pages", &pages);
        if (const char* v = tiny->Attribute("parents")) {
            // Empty entries keep their place: "-1,,1" gives "-1", "" and "1", so page 2 still gets
            // parent 1. Blanks are not trimmed, so " x" would not count as "x".
            std::stringstream list(v);
            for (std::string parent; std::getline(list, parent, ',');)
                parents.push_back(parent);
        }
        tiny->QueryIntAttribute("relay", &relayKind);
        tiny->QueryIntAttribute("startResult", &startResult);
        if (const char* v = tiny->Attribute("bitmap"))
            bitmap = std::strcmp(v, "true") == 0;
        if (const char* v = tiny->Attribute("nullGuid"))
            nullGuid = std::strcmp(v, "true") == 0;
        // The validate attribute and the Param and Mem children sit directly on the Tiny element.
        // CTinyDocument::Reset copies this model each time a project is loaded.
        defaults.ReadFrom(tiny);
    }
};

// The strip of the page pictures, a 32 x 16 BMP: a red and a blue square on magenta.
const std::vector<unsigned char>& PageStrip() {
    // Built on the first call and never changed afterwards, so the pointer that TinyResources
    // takes from it stays valid.
    static const std::vector<unsigned char> strip = [] {
        std::vector<unsigned char> out = {'B', 'M'};
        // BMP numbers are little-endian, so the lowest byte goes first: the file size 1590 is
        // written as 54, 6, 0, 0.
        auto put32 = [&out](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                out.push_back(static_cast<unsigned char>(v >> (8 * i)));
        };
        // The headers take 14 + 40 = 54 bytes and the pixels 32 * 16 * 3 = 1536, which makes 1590.
        // The same 54 is written again below as the offset of the pixels.
        put32(54 + 32 * 16 * 3);
        put32(0);
        put32(54);
        put32(40);
        put32(32);
        put32(16);
        // Two 16-bit fields, one plane and 24 bits per pixel. The six zeros after them complete
        // the 40-byte header: no compression, and nothing given for the optional fields.
        out.insert(out.end(), {1, 0, 24, 0});
        for (int i = 0; i < 6; ++i)
            put32(0);
        // A row is 32 * 3 = 96 bytes, already a multiple of 4, so it needs no padding. BMP rows
        // run from bottom to top, which makes no difference here because rows 3 to 12 mirror onto
        // themselves.
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                // True for a 10 x 10 square in the middle of each 16 x 16 image; x % 16 applies
                // the same test to both halves of the strip.
                const bool inside = x % 16 >= 3 && x % 16 < 13 && y >= 3 && y < 13;
                const unsigned char blue = inside ? (x < 16 ? 0 : 255) : 255;
                const unsigned char red = inside ? (x < 16 ? 255 : 0) : 255;
                // The pixel order of a 24-bit BMP is blue, green, red. Outside the squares both
                // blue and red are 255, which gives the magenta background.
                out.insert(out.end(), {blue, 0, red});
            }
        }
        return out;
    }();
    return strip;
}

// Every tiny plug-in uses the same ids with texts of its own; its bitmap
// holds the page images.
const Platform::ResourceTable& TinyResources() {
    static const Platform::ResourceTable table = [] {
        Platform::ResourceTable t;
        t.strings = {{9000, "built-in " TINY_NAME}, {9001, "only built-in"}};
        // The image entry holds a pointer into the PageStrip vector, not a copy. The vector is
        // finished before this table is, so it is also destroyed after it.
        t.images = {{9100 + TINY_KIND, PageStrip().data(), PageStrip().size()}};
        return t;
    }();
    return table;
}

// Pages without windows of the screen: each view is a message window, so
// handles are real and the requests can be followed.
class CTinyForms : public GUI::IZoltpFormManager {
public:
    // Numbers new pages from the current count and replaces the whole parent list. A count of zero
    // or less adds no page.
    void Create(int count, const std::string& name, const std::vector<std::string>& parents) {
        m_parents = parents;
        for (int i = 0; i < count; ++i) {
            const int index = static_cast<int>(m_views.size());
            m_views.push_back(std::make_unique<Platform::CMessageWindow>(nullptr));
            m_captions.push_back(name + " page " + std::to_string(index));
        }
    }

    unsigned GetPageCount() const override { return static_cast<unsigned>(m_views.size()); }

    // Returns false for an index out of range and for a page whose parent is "x", and leaves entry
    // untouched in both cases.
    bool GetPageEntry(unsigned index, GUI::ZoltpPageEntry& entry) const override {
        if (index >= m_views.size())
            return false;
        const std::string parent = index < m_parents.size() ? m_parents[index] : std::string();
        if (parent == "x")
            return false;
        entry.view = m_views[index]->GetSafeHwnd();
        entry.caption = m_captions[index];
        entry.image = static_cast<int>(index);
        entry.selectedImage = static_cast<int>(index);
        // With parents="-1,0,x,1" and five pages, page 0 gets -1, page 1 gets 0, page 2 does not
        // answer, page 3 gets 1, and page 4, beyond the list, gets the default 0. Page 0 without
        // an entry becomes a root with -1.
        entry.parentIndex = !parent.empty() ? std::atoi(parent.c_str()) : index == 0 ? -1 : 0;
        return true;
    }

    // The request is logged even when the index is out of range, but the current page then stays
    // as it was.
    void ActivateForm(unsigned index) override {
        logCall("ActivateForm " + std::to_string(index));
        if (index < m_views.size())
            m_current = index;
    }

    // m_current starts at 0, so page 0 is committed even if no page was ever activated. Without
    // pages it logs nothing and returns false.
    bool CommitCurrentPage() override {
        if (m_current >= m_views.size())
            return false;
        logCall("SaveData " + std::to_string(m_current));
        return true;
    }

    // Does not change m_current, so a commit after hiding still goes to the page activated last.
    void HideActiveView() override { logCall("HideActiveView"); }

    bool RouteCommand(unsigned index, const ZoltpCommandRoute& route, int& result) override {
        if (index >= m_views.size())
            return false;
        logCall("RouteCommand " + std::to_string(index) + " " + std::to_string(route.id) + " " +
                std::to_string(route.code));
        // Echoes the command id, so the sender can tell that its command reached the page.
        result = static_cast<int>(route.id);
        return true;
    }

    void DestroyAllForms() override {
        m_views.clear();
        m_captions.clear();
        m_current = 0;
    }

private:
    std::vector<std::unique_ptr<Platform::CMessageWindow>> m_views;
    std::vector<std::string> m_captions;
    std::vector<std::string> m_parents;
    unsigned m_current = 0;
};

// Reads and writes the section of one project file straight into the document's model, which it
// holds by reference; the model must outlive this object.
class CTinyConfigs : public CZoltConfigs {
public:
    CTinyConfigs(TinyModel& model, const std::string& section)
        : CZoltConfigs(nullptr), m_model(model), m_section(section) {}

    bool Load(const char* projectFile, ConfigsVersionInfo* out, ZoltErrors&) override {
        pt::ptree tree;
        try {
            // Without trim_whitespace the indentation would be read as text nodes, and the
            // indented output of Write would pick up more blank space with every save.
            pt::read_xml(ToNativePath(projectFile ? projectFile : ""), tree, pt::xml_parser::trim_whitespace);
        } catch (const pt::ptree_error& e) {
            logCall(std::string("Load failed ") + e.what());
            return false;
        }
        // A file without the section fails without a log line, unlike one that cannot be parsed.
        // The model is changed only after this check, so a failed load leaves it as it was.
        const auto section = tree.get_child_optional(pt::ptree::path_type("KuvoProject." + m_section, '.'));
        if (!section)
            return false;
        m_model.ReadFrom(*section);
        if (out)
            out->fileversion = section->get<int>("<xmlattr>.fileversion", 0);
        return true;
    }

    bool Save(const char* projectFile, const ConfigsVersionInfo* in, ZoltErrors&) override {
        return Write(projectFile, in);
    }
    bool Export(const char* exportFile, const ConfigsVersionInfo* in, ZoltErrors&) override {
        return Write(exportFile, in);
    }
    // Empties the model altogether, while CTinyDocument::Reset goes back to the defaults of the
    // *.plugin file.
    void Reset() override { m_model = TinyModel(); }

private:
    // Replaces the section in the file the host has written.
    bool Write(const char* file, const ConfigsVersionInfo* in) {
        // The file must already exist with a KuvoProject root, as it is read first and then
        // written back whole. That is how the sections of other plug-ins are preserved.
        const std::string native = ToNativePath(file ? file : "");
        pt::ptree tree;
        try {
            pt::read_xml(native, tree, pt::xml_parser::trim_whitespace);
            auto root = tree.get_child_optional("KuvoProject");
            if (!root)
                return false;
            // Removes every child of this name, so saving twice into one file still leaves a
            // single section.
            root->erase(m_section);
            pt::ptree section = m_model.Section();
            if (in)
                section.put("<xmlattr>.fileversion", in->fileversion);
            root->add_child(m_section, section);
            pt::write_xml(native, tree, std::locale(),
                          pt::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
        } catch (const pt::ptree_error& e) {
            logCall(std::string("Save failed ") + e.what());
            return false;
        }
        return true;
    }

    TinyModel& m_model;
    std::string m_section;
};

// Holds the model that the plug-in's project calls work on. It shares that model with m_configs
// and refers to the plug-in's settings, so the defaults, GUID and relay kind read during Start
// take effect here without being passed on.
class CTinyDocument : public CZoltpDocument {
public:
    explicit CTinyDocument(TinySettings& settings) : m_settings(settings) {}

    CZoltConfigs* GetConfigs() override { return m_configs.get(); }
    DEXML::CZoltDexmlSettings* GetSettings() override { return nullptr; }
    // Must run before Open, which uses m_configs without checking it; the constructor of
    // CTinyPlugin sees to that.
    void Initialize() override { m_configs = std::make_unique<CTinyConfigs>(m_model, m_settings.section); }

    // Also drops parameter values changed through GetParam, since the whole model is replaced by
    // the defaults.
    void Reset() override {
        m_model = m_settings.defaults;
        m_modified = false;
        m_projectPath.clear();
    }

    bool Open(const char* projectFile, ZoltErrors& errors) override {
        ConfigsVersionInfo version;
        if (!m_configs->Load(projectFile, &version, errors))
            return false;
        m_projectPath = projectFile;
        return true;
    }

    bool SaveAs(const char* path, ZoltErrors& errors) override {
        ConfigsVersionInfo version;
        // CTinyConfigs::Write stores fileversion as an attribute of the section and Load reads it
        // back; it does not write pluginversion.
        version.fileversion = 300;
        version.pluginversion = 1;
        return SaveByExtension(path, version, true, errors);
    }

    // Does not open the file: it logs the path and reports whether there is one.
    bool LoadDescription(const char* descriptionFile, ZoltErrors&) override {
        logCall("LoadDescription " + text(descriptionFile));
        return descriptionFile && *descriptionFile;
    }

    // A null folder means the current one. After the compiler line comes one line per parameter in
    // key order, such as "CFG_A 42" and "CFG_T hello".
    int Generate(const char* outputDir, const char* compilerName, LogCallback cb) override {
        const std::string file = std::string(outputDir ? outputDir : ".") + "/" + m_settings.section + ".txt";
        std::ofstream out(ToNativePath(file), std::ios::binary | std::ios::trunc);
        out << "compiler " << text(compilerName) << '\n';
        for (const auto& param : m_model.params)
            out << param.first << ' '
                << (param.second.isText ? param.second.text : std::to_string(param.second.number)) << '\n';
        // If the file could not be opened, the stream is already in a failed state and the writes
        // above did nothing, so this one test covers that case too.
        LogLine(cb, out ? "Generated " + file : "Cannot write " + file,
                out ? ZOLTP_LOG_NORMAL : ZOLTP_LOG_ERROR, out ? ZOLTP_FILE_WRITTEN : ZOLTP_FILE_FAILED);
        return out ? 0 : -1;
    }

    int OutputResource(const char* outputDir, LogCallback cb) override {
        LogLine(cb, std::string("Resources ") + text(outputDir));
        return 0;
    }

    bool Check(int, LogCallback) override { return false; }

    bool Validate(LogCallback cb) override {
        if (m_model.validate)
            LogLine(cb, m_settings.name + ": valid");
        else
            LogLine(cb, m_settings.name + ": invalid settings", ZOLTP_LOG_ERROR);
        return m_model.validate;
    }

    // Returns 1 when value was read or set and 0 when there is no answer. The call is logged
    // before it can be refused, so refused queries appear in the log as well.
    int GetParam(const char* key, int valueType, int index, int mode, void* value,
                 CZoltpApp* requester) override {
        logCall("GetParam " + text(key) + " " + std::to_string(valueType) + " " + std::to_string(index) +
                " " + std::to_string(mode));
        // A relayed query carries this plug-in as its requester. Refusing it here keeps a key that
        // nobody knows from going round between the host and this plug-in.
        if (IsSelfRequest(requester, GetApp()) || !key || !value)
            return 0;
        TinyParam answer;
        const std::string name = key;
        if (name == "CFG_TINY_KIND") {
            answer.number = TINY_KIND;
        } else if (name == "CFG_TINY_GUID") {
            answer.isText = true;
            answer.text = m_settings.guid;
        } else if (m_model.params.count(name)) {
            // Only an existing integer parameter can be set, and only with an integer. Setting an
            // unknown key creates nothing; it goes to Relay like any other unknown key.
            if (mode == ZOLTP_MODE_SET && valueType == ZOLTP_VALUE_INT && !m_model.params[name].isText) {
                m_model.params[name].number = *static_cast<int*>(value);
                m_modified = true;
                return 1;
            }
            answer = m_model.params[name];
        } else {
            return Relay(key, valueType, index, mode, value);
        }
        // Values are not converted: asking for CFG_A=42 as text returns 0 and leaves value
        // untouched.
        if (answer.isText != (valueType == ZOLTP_VALUE_TEXT))
            return 0;
        // The query carries no buffer length, so the caller has to provide room for
        // ZOLTP_PARAM_TEXT_SIZE characters.
        if (answer.isText)
            ZoltpCopyText(static_cast<char*>(value), ZOLTP_PARAM_TEXT_SIZE, answer.text);
        else
            *static_cast<int*>(value) = answer.number;
        return 1;
    }

    // Only a non-empty name gets a 1; the key is just logged. A request from this plug-in itself
    // is refused before logging.
    int HandleRequest(ZoltpControlRequest* request) override {
        if (IsSelfRequest(request->requester, GetApp()))
            return 0;
        logCall("Control " + text(request->key) + " " + text(request->name));
        return request->name && *request->name ? 1 : 0;
    }

    const CZoltMemUsageList& MemUsage() const { return m_model.memUsage; }

private:
    // A key the tiny plug-in does not know goes to the kind it relays to, through the host.
    int Relay(const char* key, int valueType, int index, int mode, void* value) {
        CZoltpApp* app = GetApp();
        // Kind 0, the default, means that nothing is relayed.
        if (!m_settings.relayKind || !app)
            return 0;
        // The value pointer is passed through, so the plug-in that answers writes directly into
        // the first caller's buffer. The request lives on the stack and is valid only until
        // SendHostMessage returns.
        ZoltpParamRequest request{key, valueType, index, mode, value, app};
        return static_cast<int>(app->SendHostMessage(UM_GET_PLUGIN_VALUE,
                                                     static_cast<WPARAM>(m_settings.relayKind),
                                                     reinterpret_cast<LPARAM>(&request)));
    }

    TinySettings& m_settings;
    TinyModel m_model;
    // Declared after m_model, and so destroyed before the model it refers to.
    std::unique_ptr<CTinyConfigs> m_configs;
};

class CTinyPlugin : public TinyKindBase, public CZoltpApp {
public:
    CTinyPlugin() {
        auto* document = new CTinyDocument(m_settings);
        // The only document ever set here is a CTinyDocument, which is what the cast in Document()
        // relies on.
        SetDocument(document);
        document->Initialize();
    }

    ~CTinyPlugin() override { logCall("Destroyed"); }

    int Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) override {
        KeepHostInfo(host);
        // The chip data is optional, and so is each string in it; whatever is missing is logged as
        // an empty field.
        if (chip) {
            m_vendor = chip->vendor ? chip->vendor : "";
            m_chip = chip->chipName ? chip->chipName : "";
            m_target = chip->target ? chip->target : "";
        }
        ZoltpRegisterModuleResources(&TinyResources(), TINY_NAME);
        const bool language = LoadLanguageLibrary();
        m_version = CTalFileVersion::FromFile(GetPluginModulePath());
        // Has to come before Read, which takes the path of the *.plugin file from GetPluginFile().
        LoadPluginFile(pluginFile, "Error: File %s\nMessage: %s", GetMessageSink());
        m_settings.Read(GetPluginFile()->GetPath(), *this);
        // The earliest line Start can log, because the log path is known only after Read.
        logCall("Start " + std::to_string(GetLangId()) + " " + m_vendor + "|" + m_chip + "|" + m_target +
                " language=" + (language ? "yes" : "no"));
        {
            // The braces limit the life of this object to the loading of the two texts.
            CZoltpStaticModuleResource resources;
            logCall("Texts " + ZoltpLoadString(9000) + "|" + ZoltpLoadString(9001));
        }
        // A non-zero startResult skips nothing: the setup above is complete and logged by then.
        return m_settings.startResult;
    }

    void Finish() override {
        logCall("Finish");
        m_forms.DestroyAllForms();
        FreeLanguageLibrary();
        // Must stay last, since no member may be touched afterwards. The object has to come from
        // new, and the log ends with "Finish" followed by "Destroyed".
        delete this;
    }

    int GetApiLevel() override {
        logCall("GetApiLevel");
        return ZOLTP_API_LEVEL;
    }

    ZoltpPluginInfo* GetPluginInfo(ZoltpPluginInfo* info) override {
        logCall("GetPluginInfo");
        if (!info)
            return info;
        // The name and the GUID point into m_settings, so the caller may use them only until
        // Finish deletes the plug-in.
        info->displayName = m_settings.name.c_str();
        info->productName = m_version.GetProductName().c_str();
        info->fileVersion = m_version.GetFileVersion().c_str();
        info->fileDescription = m_version.GetFileDescription().c_str();
        info->legalCopyright = m_version.GetLegalCopyright().c_str();
        info->guid = m_settings.nullGuid ? nullptr : m_settings.guid.c_str();
        return info;
    }

    int GetIconResourceId() override { return 9000 + TINY_KIND; }
    int GetBitmapResourceId() override { return 9100 + TINY_KIND; }
    HICON GetIcon() override { return nullptr; }
    HBITMAP GetBitmap() override {
        if (!m_settings.bitmap)
            return nullptr;
        // The id matches the image entry in TinyResources, for example 9101 for kind 1.
        return ZoltpLoadBitmap(9100 + TINY_KIND);
    }

    // Offers the request to each helper in turn; the first that returns true has handled it and
    // its result is the answer. Codes that nobody handles give 0.
    int HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) override {
        logCall("HandleRequest " + std::to_string(code) + " " + std::to_string(wParam));
        int result = 0;
        if (ZoltpHandlePageRequest(&m_forms, code, wParam, lParam, result))
            return result;
        if (ZoltpHandleMemUsageRequest(&Document()->MemUsage(), code, wParam, lParam, result))
            return result;
        if (ZoltpHandleRelayedRequest(Document(), TINY_KIND, TINY_KIND != ZOLTP_KIND_KERNEL, code, wParam,
                                      lParam, result))
            return result;
#if TINY_KIND == 1
        if (code == REQ_ADD_KERNEL_OBJECT || code == REQ_REMOVE_KERNEL_OBJECT ||
            code == REQ_UPDATE_KERNEL_OBJECT) {
            logCall("KernelObject " + std::to_string(code) + " " + std::to_string(wParam & 0xFFFF));
            // Only adding with a non-null lParam is answered with 1; removing and updating are
            // logged and give 0.
            return code == REQ_ADD_KERNEL_OBJECT && lParam ? 1 : 0;
        }
#endif
#if TINY_KIND == 2
        if (code == REQ_GET_INIT_PROJECT) {
            char* buffer = reinterpret_cast<char*>(lParam);
            // wParam is the size of the buffer. One place is held back from the copy below, so a
            // size of 260 passes a limit of 259, and sizes under 2 are refused.
            if (!buffer || wParam < 2 || m_settings.initProject.empty())
                return 0;
            ZoltpCopyText(buffer, wParam - 1, GetPluginFolder() + "/" + m_settings.initProject);
            return 1;
        }
#endif
        return 0;
    }

    void Reserved7(int arg) override {
        logCall("Reserved7 " + std::to_string(arg));
    }

    int NewProject(const char* initialProjectFile) override {
        logCall("NewProject " + text(initialProjectFile));
        // A null path is passed on as it is: LoadProject then opens nothing and the defaults
        // stand.
        LoadProject(initialProjectFile);
        return 0;
    }

    int OpenProject(const char* projectFile) override {
        logCall("OpenProject " + text(projectFile));
        // Null becomes an empty path, so LoadProject tries to open it instead of taking the call
        // for a new project.
        return LoadProject(projectFile ? projectFile : "") ? 0 : -1;
    }

    int MigrateProject(const char* projectFile) override {
        logCall("MigrateProject " + text(projectFile));
        return LoadProject(projectFile ? projectFile : "") ? 0 : -1;
    }

    bool SaveProject(const char* path) override {
        ZoltErrors errors;
        const bool saved = Document()->SaveAs(path, errors);
        LogErrors(errors);
        // Logged after the save, unlike the other project calls, because the line carries the
        // outcome.
        logCall("SaveProject " + text(path) + (saved ? " ok" : " failed"));
        return saved;
    }

    int GenerateSource(const char* outputDir, const char* compilerName) override {
        logCall("GenerateSource " + text(outputDir) + " " + text(compilerName));
        Document()->Generate(outputDir, compilerName, GetLog());
        return 0;
    }

    int OutputResource(const char* outputDir) override {
        logCall("OutputResource " + text(outputDir));
        Document()->OutputResource(outputDir, GetLog());
        return 0;
    }

    bool Validate() override {
        logCall("Validate");
        return Document()->Validate(GetLog());
    }

    bool Reserved15(int arg) override {
        logCall("Reserved15 " + std::to_string(arg));
        return Document()->Check(arg, GetLog());
    }

    int BackupSource(const char* outputDir, const char* backupExtension) override {
        logCall("BackupSource " + text(outputDir) + " " + text(backupExtension));
        return 0;
    }

private:
    // A document's messages go to the host as error lines, as a product
    // plug-in shows them.
    void LogErrors(const ZoltErrors& errors) {
        // The loop variable hides the function text() inside this loop.
        for (const std::string& text : errors)
            LogLine(GetLog(), text, ZOLTP_LOG_ERROR);
    }

    CTinyDocument* Document() {
        return static_cast<CTinyDocument*>(GetDocument());
    }

    // Reset, description, the project when there is one, the pages (once).
    bool LoadProject(const char* projectFile) {
        // Runs before Open, so a project that cannot be read leaves the plug-in with its defaults
        // and not with the previous project's values.
        Document()->Reset();
        ZoltErrors errors;
        Document()->LoadDescription(GetPluginFile()->GetDexmlFile().c_str(), errors);
        // Without a project file there is nothing to open, and that counts as success.
        const bool opened = !projectFile || Document()->Open(projectFile, errors);
        if (!opened)
            LogLine(GetLog(), "Cannot read the " + m_settings.section + " section of " + text(projectFile),
                    ZOLTP_LOG_ERROR);
        LogErrors(errors);
        // Pages are made even after a failed open and are kept for later projects, so their window
        // handles stay the same until Finish.
        if (m_forms.GetPageCount() == 0)
            m_forms.Create(m_settings.pages, m_settings.name, m_settings.parents);
        return opened;
    }

    TinySettings m_settings;
    CTalFileVersion m_version;
    CTinyForms m_forms;
    std::string m_vendor;
    std::string m_chip;
    std::string m_target;
};

} // namespace

// Stands outside the unnamed namespace, because names declared inside one have internal linkage
// and could not be exported.
ZOLTP_PLUGIN_EXPORTS(CTinyPlugin)
