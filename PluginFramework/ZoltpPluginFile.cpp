/*
 * Reads a plug-in's XML file into path fields, putting real folders in place of a macro that leads
 * the file's own path or one of its entries. Load stores the two base folders, checks the file's
 * size, parses it, and fills the remaining fields only once a root element is there. ReadMore then
 * hands that element to a derived class.
 */
#include "PluginFramework/ZoltpPluginFile.h"

#include "Common/PathUtils.h"
#include "Common/TinyXmlFile.h"
#include "Common/XmlErrorText.h"

#include <cstring>

namespace {

struct Macro {
    const char* name;
    const char* suffix; // appended to the base folder
    bool fromRoot;
};

// The name is compared with the whole first part of a path, so $(KUVO_CFG) does not match
// $(KUVO_CFG_CMP) and the order of the rows does not matter.
const Macro kMacros[] = {
    {"$(KUVO_ROOT)", "", true},
    {"$(KUVO_CFG)", "", false},
    {"$(KUVO_CFG_CMP)", "/Compact", false},
    {"$(KUVO_CFG_STD)", "/Standard", false},
};

} // namespace

std::string ExpandPathMacros(const std::string& path, const std::string& rootDir, const std::string& cfgDir) {
    std::vector<std::string_view> parts;
    SplitPath(std::string_view(path), parts);
    // The split parts do not show a leading separator, so it is remembered here: "/" alone gives
    // no parts and must still come back as "/".
    const bool rooted = !path.empty() && (path[0] == '/' || path[0] == '\\');
    if (parts.empty())
        return rooted ? "/" : "";

    std::string result;
    bool replaced = false;
    for (const Macro& macro : kMacros) {
        if (parts[0] != macro.name)
            continue;
        const std::string& base = macro.fromRoot ? rootDir : cfgDir;
        // A macro whose folder is unknown stays as written rather than becoming a root path.
        if (!base.empty()) {
            const std::string folder = StripTrailingSeparators(base);
            // With "/r/cfg" as base, $(KUVO_CFG_CMP) becomes "/r/cfg/Compact". A base of "/" takes
            // the suffix alone, giving "/Compact" and not "//Compact".
            result = folder == "/" && *macro.suffix ? macro.suffix : folder + macro.suffix;
            replaced = true;
        }
        break;
    }
    if (!replaced)
        result.append(rooted ? "/" : "").append(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i) {
        // A result that is just "/" already ends in the separator, so a second one is not added.
        if (result.empty() || result.back() != '/')
            result += '/';
        result += parts[i];
    }
    return result;
}

std::string CZoltpPluginFile::ExpandPathMacros(const std::string& path) const {
    return ::ExpandPathMacros(path, m_rootDir, m_cfgDir);
}

bool CZoltpPluginFile::Load(const char* path, const std::string& rootDir, const std::string& cfgDir,
                            std::string& errorText) {
    // Both folders must be set before the first expansion below, which reads them from the object.
    m_rootDir = rootDir;
    m_cfgDir = cfgDir;
    const std::string expanded = ExpandPathMacros(path ? path : "");
    std::string tooLarge;
    // The size is checked first so that a file over the limit never reaches the parser. Line and
    // column are 0 because the error concerns the file as a whole.
    if (!CheckDataFileSize(expanded, tooLarge)) {
        errorText = XmlErrorText(expanded, 0, 0, tooLarge);
        return false;
    }
    TiXmlDocument document;
    if (!LoadTinyXmlFile(document, expanded, errorText))
        return false;
    const TiXmlElement* root = document.RootElement();
    if (!root) {
        errorText = XmlErrorText(expanded, 0, 0, "The file holds no element.");
        return false;
    }
    // Without the attribute m_class stays as it was.
    if (const char* cls = root->Attribute("class"))
        m_class = cls;
    m_path = expanded;

    struct Entry {
        const char* name;
        std::string* field;
    };
    const Entry entries[] = {
        {"DllFile", &m_dllFile},           {"DexmlFile", &m_dexmlFile},   {"CompilerDir", &m_compilerDir},
        {"KernelPlugin", &m_kernelPlugin}, {"StyleSheet", &m_styleSheet},
    };
    // Elements with other names are passed over. An empty element sets its field to "", and when a
    // name occurs twice the later element wins.
    for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        for (const Entry& entry : entries) {
            if (std::strcmp(child->Value(), entry.name) != 0)
                continue;
            const char* text = child->GetText();
            *entry.field = ExpandPathMacros(text ? text : "");
        }
    }
    // Called last, so an override can already use m_path and the common fields.
    ReadMore(*root);
    return true;
}
