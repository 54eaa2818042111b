/*
 * Makes the proxy record for a plug-in's class word and gives it the file entries its kind needs
 * later. CreatePluginProxy picks the type, TakeEntries keeps the entry texts from the parsed file,
 * and LoadChipFile and LoadSupportChips later expand the macros in them and read the files they
 * name. A record whose TakeEntries never ran parses its plug-in file again at each such query, so
 * pluginFile must be set by then.
 */
#include "Configurator/PluginBase.h"

#include "Common/TinyXmlFile.h"
#include "Encoding/Babel.h"

#include <tinyxml.h>

#include <new>

namespace {

// ASCII letters folded to small ones; the trail byte of a two-byte
// character is never taken for a letter.
std::string FoldCase(const std::string& text) {
    std::string folded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Both bytes are copied as they are. In the pair 83 41 the second byte equals 'A'; folded
        // to 61 it would make another character. A lead byte at the very end has no partner and
        // goes through the else branch unchanged.
        if (babel::is_cp932_lead_byte(c) && i + 1 < text.size()) {
            folded += text[i];
            folded += text[++i];
        } else {
            folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    return folded;
}

// The text of the first child element of that name of a plug-in file's first element.
std::string EntryText(const TiXmlElement& root, const char* name) {
    const TiXmlElement* entry = root.FirstChildElement(name);
    const TiXmlNode* first = entry ? entry->FirstChild() : nullptr;
    // Only a text node in first place counts: an empty element, or one that begins with a comment
    // or a child element, gives an empty string.
    if (!first || !first->ToText() || !first->Value())
        return std::string();
    return first->Value();
}

// The same of the plug-in file itself, for a record that did not take its entries.
std::string PluginFileEntry(const std::string& pluginFile, const char* name) {
    TiXmlDocument document;
    if (!LoadTinyXmlFile(document, pluginFile))
        return std::string();
    const TiXmlElement* root = document.FirstChildElement();
    return root ? EntryText(*root, name) : std::string();
}

} // namespace

CPluginBase::~CPluginBase() = default;

int CPluginBase::Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip) {
    return CallStart(host, chip, pluginFile.c_str());
}

void CPluginBase::TakeEntries(const TiXmlElement& /*root*/) {
    // Set even when the entry was absent, so an empty text then means "none in the file" and not
    // "not read yet".
    m_entriesTaken = true;
}

unsigned CPluginBase::GetPluginApiLevel() const {
    // A bound plug-in whose table lacks GetApiLevel also answers 0.
    if (!IsBound() || !m_table || !m_table->GetApiLevel)
        return 0;
    return static_cast<unsigned>(m_table->GetApiLevel());
}

CKernelPlugin::~CKernelPlugin() = default;
CDevicePlugin::~CDevicePlugin() = default;
CIOPlugin::~CIOPlugin() = default;
CIDEPlugin::~CIDEPlugin() = default;
CCpuPlugin::~CCpuPlugin() = default;
CMiddlePlugin::~CMiddlePlugin() = default;

void CCpuPlugin::TakeEntries(const TiXmlElement& root) {
    m_chipFileEntry = EntryText(root, "ChipFile");
    // The base call sets the flag that makes GetChipFilePath use the kept text; an override
    // without it would have the file parsed again.
    CPluginBase::TakeEntries(root);
}

std::string CCpuPlugin::GetChipFilePath() const {
    return m_entriesTaken ? m_chipFileEntry : PluginFileEntry(pluginFile, "ChipFile");
}

void CCpuPlugin::LoadChipFile(const CFolderMacros& macros) {
    // A catalogue that cannot be read lists no chip (a damaged installed
    // one has already stopped the start against the manifest).
    std::string errorText;
    chipFile.Load(errorText, macros.Expand(GetChipFilePath()).c_str());
}

void CMiddlePlugin::TakeEntries(const TiXmlElement& root) {
    m_supportChipEntry = EntryText(root, "SupportChip");
    CPluginBase::TakeEntries(root);
}

std::string CMiddlePlugin::GetSupportChipFilePath() const {
    return m_entriesTaken ? m_supportChipEntry : PluginFileEntry(pluginFile, "SupportChip");
}

void CMiddlePlugin::LoadSupportChips(const CFolderMacros& macros) {
    TiXmlDocument document;
    if (!LoadTinyXmlFile(document, macros.Expand(GetSupportChipFilePath())))
        return;
    // Cleared only after a successful parse, so a failed one keeps the earlier names and a
    // repeated load does not add them twice.
    supportChips.clear();
    const TiXmlElement* root = document.FirstChildElement();
    if (!root)
        return;
    for (const TiXmlElement* chip = root->FirstChildElement("chip"); chip;
         chip = chip->NextSiblingElement()) {
        const char* name = chip->Attribute("name");
        // An element without a name attribute still adds an entry, an empty one.
        supportChips.push_back(name ? name : "");
    }
}

// The words compared here must be in small letters, as FoldCase leaves none large: "CfgCpuPlugin"
// arrives as "cfgcpuplugin". Null also comes back when memory runs out, so callers must test the
// result in either case.
CPluginBase* CreatePluginProxy(const std::string& classWord) {
    const std::string word = FoldCase(classWord);
    if (word == "cfgkernelplugin")
        return new (std::nothrow) CKernelPlugin;
    if (word == "cfgcpuplugin")
        return new (std::nothrow) CCpuPlugin;
    if (word == "cfgdeviceplugin")
        return new (std::nothrow) CDevicePlugin;
    if (word == "cfgmiddleplugin")
        return new (std::nothrow) CMiddlePlugin;
    if (word == "cfgioplugin")
        return new (std::nothrow) CIOPlugin;
    if (word == "cfgideplugin")
        return new (std::nothrow) CIDEPlugin;
    return nullptr;
}
