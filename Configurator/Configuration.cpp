/*
 * Holds the host's options as a tree of categories and values that mirrors an XML file, and finds
 * elements in it by dotted path. Load reads the file once; when that gives no options it builds
 * the defaults and tries to write them, first moving aside a regular file it could not use.
 * Reading and writing go down the tree recursively, from a category to its children. Parents own
 * their children, while owner is a bare pointer upwards. A changed value reaches the disk only
 * through a later save.
 */
#include "Configurator/Configuration.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Common/StringUtils.h"
#include "Common/TalXmlReader.h"
#include "Configurator/HostStrings.h"
#include "Configurator/SafeFile.h"
#include "Encoding/Babel.h"
#include "Platform/MessageBox.h"
#include "Platform/NumberReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <vector>

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace {

// Moves an options file that cannot be used to the first of "<path>.bad",
// "<path>.bad.1", ... that names nothing yet: every earlier copy stays.
bool KeepUnusableFile(const std::string& path, std::string& kept) {
    const std::string native = ToNativePath(path);
    for (int n = 0; n < 1000; ++n) {
        const std::string candidate = path + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
        const std::string target = ToNativePath(candidate);
        // A hard link never replaces a file that is there.
        if (link(native.c_str(), target.c_str()) == 0) {
            // The content now has both names, so removing the old one loses nothing and frees the
            // path for a new file.
            unlink(native.c_str());
            kept = candidate;
            return true;
        }
        if (errno == EEXIST)
            continue;
        // A file system without hard links: a name that is free now.
        std::error_code ec;
        // rename would replace an existing target, hence this look first. symlink_status does not
        // follow links, so a dangling link also counts as a name in use.
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        if (std::rename(native.c_str(), target.c_str()) != 0)
            return false;
        kept = candidate;
        return true;
    }
    return false;
}

// Why no options file can be made at the path: the system's word for its
// folder, which cannot be made or written, else the writer's.
std::string UnwritableCause(const std::string& native, const std::string& writeError) {
    const fs::path folder = fs::path(native).parent_path();
    std::error_code ec;
    // Making the folder is itself the test: an existing folder is no error, and a failure gives
    // the system's reason.
    fs::create_directories(folder, ec);
    if (ec)
        return SystemErrorText(ec.value());
    if (::access(folder.c_str(), W_OK) != 0)
        return SystemErrorText(errno);
    return OneLine(writeError);
}

bool SameNameNoCase(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// Both category tags give the same type, which does not remember the tag: a subcategory is written
// back as ToolsOptionsCategory.
std::unique_ptr<CConfigurationElement> CreateElement(const std::string& name) {
    if (SameNameNoCase(name, "ToolsOptionsCategory") || SameNameNoCase(name, "ToolsOptionsSubCategory"))
        return std::make_unique<CConfigurationCategory>();
    if (SameNameNoCase(name, "PropertyValue"))
        return std::make_unique<CConfigurationProperty>();
    return nullptr;
}

} // namespace

CConfigurationElement::~CConfigurationElement() = default;

void CConfigurationElement::Clear() {
    children.clear();
}

bool CConfigurationElement::AddChild(const std::string& childName,
                                     std::unique_ptr<CConfigurationElement>& element) {
    if (children.count(childName))
        return false;
    children[childName] = std::move(element);
    return true;
}

void CConfigurationElement::ReadChildren(const pt::ptree& node) {
    for (const auto& child : node) {
        std::unique_ptr<CConfigurationElement> element = CreateElement(child.first);
        // Nodes with other tags, the attribute node among them, get no element, so unknown content
        // of the file is absent from the next save.
        if (!element)
            continue;
        element->Read(child.second, this);
        const std::string childName = element->name;
        AddChild(childName, element); // the first of a name wins
    }
}

void CConfigurationCategory::Read(const pt::ptree& node, CConfigurationElement* parent) {
    owner = parent;
    name = node.get<std::string>("<xmlattr>.name", "");
    RegisteredName = node.get<std::string>("<xmlattr>.RegisteredName", "");
    ReadChildren(node);
}

void CConfigurationCategory::Write(pt::ptree& parent) const {
    // add appends a new node even when the tag is already there; put would overwrite the previous
    // sibling category.
    pt::ptree& node = parent.add("ToolsOptionsCategory", "");
    node.put("<xmlattr>.name", name);
    node.put("<xmlattr>.RegisteredName", RegisteredName);
    for (const auto& child : children)
        child.second->Write(node);
}

void CConfigurationProperty::Read(const pt::ptree& node, CConfigurationElement* parent) {
    owner = parent;
    name = node.get<std::string>("<xmlattr>.name", "");
    // Text counts as the value only when the node has nothing but attributes below it; with any
    // other child the property is kept, but its value is empty.
    bool onlyAttributes = true;
    for (const auto& child : node) {
        if (child.first != "<xmlattr>")
            onlyAttributes = false;
    }
    value = onlyAttributes ? babel::utf8_to_sjis_cp932(node.data()) : std::string();
}

void CConfigurationProperty::Write(pt::ptree& parent) const {
    pt::ptree& node = parent.add("PropertyValue", babel::sjis_cp932_to_utf8(value));
    node.put("<xmlattr>.name", name);
}

// The root takes only its children from the node; its name and RegisteredName stay empty, and
// Write puts out neither.
void CConfiguration::Read(const pt::ptree& node, CConfigurationElement* parent) {
    owner = parent;
    ReadChildren(node);
}

void CConfiguration::Write(pt::ptree& parent) const {
    pt::ptree& node = parent.add("ToolsOptions", "");
    for (const auto& child : children)
        child.second->Write(node);
}

bool CConfiguration::WriteFile(const std::string& path, std::string& errorText) const {
    pt::ptree tree;
    Write(tree);
    return WriteXmlTreeSafely(path, tree, errorText);
}

bool CConfiguration::SaveFile(const std::string& path) const {
    std::string errorText;
    if (WriteFile(path, errorText))
        return true;
    if (!m_keptNowhere)
        Messages().Report(errorText, MB_ICONERROR);
    return false;
}

void CConfiguration::SetDefaults() {
    // The tree must be empty here. AddChild refuses a name already present, and the category
    // helper below would then return a pointer to an element destroyed on its return.
    Clear();
    auto category = [](CConfigurationElement* parent, const std::string& categoryName) {
        std::unique_ptr<CConfigurationElement> element = std::make_unique<CConfigurationCategory>();
        auto* made = static_cast<CConfigurationCategory*>(element.get());
        made->owner = parent;
        made->name = categoryName;
        made->RegisteredName = categoryName;
        parent->AddChild(categoryName, element);
        // The bare pointer stays good after the move, since the map holds the same object through
        // its unique_ptr. That lets calls nest, the inner one making the parent.
        return static_cast<CConfigurationElement*>(made);
    };
    auto property = [](CConfigurationElement* parent, const std::string& propertyName,
                       const std::string& value) {
        std::unique_ptr<CConfigurationElement> element = std::make_unique<CConfigurationProperty>();
        element->owner = parent;
        element->name = propertyName;
        element->value = value;
        parent->AddChild(propertyName, element);
    };
    CConfigurationElement* i18n = category(category(this, "Environment"), "Internationalization");
    // Stored as decimal text, "1041" or "1033", which ParseLanguageIdText reads back without the
    // "0x" form.
    property(i18n, "Language", std::to_string(GetUserDefaultUILanguage()));
    CConfigurationElement* general = category(category(this, "SourceGen"), "General");
    property(general, "Backup", "true");
    property(general, "BackupExtension", "bak");
    property(general, "OpenOutputFolder", "false");
    property(general, "OutputFolder", "");
    property(general, "SaveOutputFolder", "true");
}

std::string OptionsNotice::Text() const {
    if (unwritten)
        return FormatHostString(IDS_OPTIONS_NOT_WRITTEN, {path, reason});
    // An empty reason means the file was read without error but had no ToolsOptions element, so a
    // fixed text stands in for the cause.
    const std::string cause = reason.empty() ? LoadHostString(IDS_NOT_AN_OPTIONS_FILE) : reason;
    return kept.empty() ? FormatHostString(IDS_OPTIONS_NOT_KEPT, {path, cause})
                        : FormatHostString(IDS_OPTIONS_KEPT_AS_BAD, {path, kept, cause});
}

CConfiguration* CConfigurationManager::Load(const std::string& path, std::vector<OptionsNotice>* notices) {
    if (m_root)
        return m_root.get();
    m_root = std::make_unique<CConfiguration>();
    // The sink is handed over before anything can fail, because SaveFile further down reports
    // through the root.
    m_root->SetMessageSink(*m_messages);
    CTalXmlReader reader(path);
    std::string errorText;
    const pt::ptree* options = nullptr;
    if (reader.Read(errorText)) {
        for (const auto& child : reader.m_tree) {
            if (SameNameNoCase(child.first, "ToolsOptions")) {
                // This points into the reader's tree, so it may be used only while reader lives;
                // Read copies what it needs.
                options = &child.second;
                break;
            }
        }
    }
    if (options) {
        m_root->Read(*options, nullptr);
        return m_root.get();
    }
    // Missing, unreadable or not an options file: the defaults, written at
    // once. A file that is there but cannot be used is the user's settings
    // all the same: it is kept under a name that says so, never overwritten.
    m_root->SetDefaults();
    const std::string native = ToNativePath(path);
    std::error_code ec;
    if (!fs::is_regular_file(native, ec)) {
        std::string writeError;
        // Something other than a regular file is at the path, such as a folder or a dangling link.
        // Saving is still tried, and a failure is reported as an error, unlike the case below
        // where nothing is there.
        if (fs::exists(fs::symlink_status(native, ec))) {
            m_root->SaveFile(path);
        } else if (!m_root->WriteFile(path, writeError)) {
            // Nowhere to keep them (a home that cannot be written): no
            // error of the run, which goes on with the defaults.
            m_root->KeptNowhere();
            const OptionsNotice notice{path, std::string(), UnwritableCause(native, writeError), true};
            if (notices)
                notices->push_back(notice);
            else
                m_messages->Report(notice.Text(), MB_ICONINFORMATION);
        }
        return m_root.get();
    }
    const std::string reason = errorText.empty() ? std::string() : OneLine(errorText);
    std::string bad;
    // The old file has to be moved before the defaults are saved to the same path. If it cannot be
    // moved, the save below is skipped and the defaults stay in memory.
    const bool kept = KeepUnusableFile(path, bad);
    const OptionsNotice notice{path, kept ? bad : std::string(), reason};
    if (notices)
        notices->push_back(notice);
    else
        m_messages->Report(notice.Text(), MB_ICONWARNING);
    if (kept)
        m_root->SaveFile(path);
    return m_root.get();
}

void CConfigurationManager::SetMessageSink(Platform::MessageSink& messages) {
    m_messages = &messages;
    if (m_root)
        m_root->SetMessageSink(messages);
}

CConfigurationElement* CConfigurationManager::FindProperty(CConfigurationElement* start,
                                                           const std::string& path) {
    if (!start)
        return nullptr;
    std::vector<std::string> parts;
    std::size_t begin = 0;
    // Splits at the dots and drops empty parts, so "A..B" finds the same as "A.B". For
    // "SourceGen.General" the dot is at 9, giving "SourceGen"; begin becomes 10 and the rest is
    // the last part. After a trailing dot begin equals the size, where substr still gives empty
    // text.
    while (begin <= path.size()) {
        const std::size_t dot = path.find('.', begin);
        const std::string part =
            path.substr(begin, dot == std::string::npos ? std::string::npos : dot - begin);
        if (!part.empty())
            parts.push_back(part);
        if (dot == std::string::npos)
            break;
        begin = dot + 1;
    }
    if (parts.empty())
        return nullptr;
    CConfigurationElement* current = start;
    for (const std::string& part : parts) {
        // Names must match in case, unlike the tags in the file. The element returned still
        // belongs to the tree and is gone once its parent is cleared.
        const auto it = current->children.find(part);
        if (it == current->children.end())
            return nullptr;
        current = it->second.get();
    }
    return current;
}

bool ParseBoolText(const std::string& text) {
    return text == "true" || text == "1";
}

// A null option is false, so the result of FindProperty can be passed without a check.
bool ParseBoolOption(const CConfigurationElement* option) {
    return option && ParseBoolText(option->value);
}

LANGID ParseLanguageIdText(const std::string& text) {
    // Hexadecimal after a lower-case "0x", as the options dialog writes it.
    const Platform::NumberSyntax syntax = text.compare(0, 2, "0x") == 0
                                              ? Platform::NumberSyntax::kDecimalOrHex
                                              : Platform::NumberSyntax::kDecimal;
    int64_t language = 0;
    // "0x411" and "1041" both give 1041, while "65536" is above the limit and gives 0.
    return Platform::ParseInteger(text, 0, 0xFFFF, language, syntax) ? LANGID(language) : 0;
}

LANGID ParseLanguageId(const CConfigurationElement* option) {
    return option ? ParseLanguageIdText(option->value) : 0;
}

LANGID GetUserDefaultUILanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, whatever it holds: with LC_ALL as
        // "C" and LANG as "ja_JP.UTF-8" the result is 1033.
        if (value && *value)
            return std::strncmp(value, "ja", 2) == 0 ? 1041 : 1033;
    }
    return 1033;
}
