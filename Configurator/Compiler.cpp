/*
 * Reads compiler definitions from XML into a tree of named elements, and keeps the chosen compiler
 * as a command number. Load parses the file once and returns a root that the manager goes on
 * owning. Assign takes that root, numbers its enabled children and picks the default; lookups by
 * name or number then search the same children. The selection holds only a bare pointer, so the
 * manager's root must outlive its use there.
 */
#include "Configurator/Compiler.h"

#include "Common/PathUtils.h"
#include "Common/TalXmlReader.h"

#include <strings.h>

namespace pt = boost::property_tree;

namespace {

// A missing attribute reads as empty text and so as false; the match is exact, so "True" is false
// too.
bool ReadFlag(const pt::ptree& node, const char* path) {
    const std::string text = node.get<std::string>(path, "");
    return text == "true" || text == "1";
}

} // namespace

CCompilerElement::~CCompilerElement() = default;

void CCompilerElement::Clear() {
    children.clear();
}

bool CCompilerElement::AddChild(const std::string& childName, std::unique_ptr<CCompilerElement>& element) {
    if (children.count(childName))
        return false;
    children[childName] = std::move(element);
    return true;
}

std::unique_ptr<CCompilerCategory> CreateCompilerCategory(const std::string& elementName) {
    if (strcasecmp(elementName.c_str(), "compiler") == 0)
        return std::make_unique<CCompilerCategory>();
    return nullptr;
}

void CCompilerCategory::ReadChildren(const pt::ptree& node) {
    for (const auto& child : node) {
        std::unique_ptr<CCompilerCategory> category = CreateCompilerCategory(child.first);
        if (!category)
            continue;
        category->Read(child.second, this);
        // The name is copied out first because category is null once it has been moved into
        // element.
        const std::string childName = category->name;
        std::unique_ptr<CCompilerElement> element = std::move(category);
        // For a repeated name AddChild refuses, and the later element is destroyed at the end of
        // this pass.
        AddChild(childName, element);
    }
}

void CCompilerCategory::Read(const pt::ptree& node, CCompilerElement* parent) {
    owner = parent;
    name = node.get<std::string>("<xmlattr>.name", "");
    enable = ReadFlag(node, "<xmlattr>.enable");
    isDefault = ReadFlag(node, "<xmlattr>.default");
    ReadChildren(node);
}

void CCompiler::Read(const pt::ptree& node, CCompilerElement* parent) {
    owner = parent;
    ReadChildren(node);
}

CCompiler* CCompilerManager::Load(const std::string& path, std::string* errorText) {
    if (!m_root) {
        // The root is set before reading, so a failed read also counts as the one read: later
        // calls, even with another path, get this root and the stored error.
        m_root = std::make_unique<CCompiler>();
        CTalXmlReader reader(path);
        if (CheckDataFileSize(path, m_loadError) && reader.Read(m_loadError)) {
            m_loadError.clear();
            // A file whose root is not "compilers" holds no compilers.
            if (const auto compilers = reader.m_tree.get_child_optional("compilers"))
                m_root->Read(*compilers, nullptr);
            else
                m_loadError = "no compilers element";
        } else if (m_loadError.empty()) {
            m_loadError = "cannot be read";
        }
    }
    if (errorText)
        *errorText = m_loadError;
    return m_root.get();
}

void CCompilerSelection::Assign(CCompiler* compilerRoot) {
    root = compilerRoot;
    selected = 0;
    defaultId = 0;
    if (!root)
        return;
    int id = 10000;
    for (auto& child : root->children) {
        auto* category = static_cast<CCompilerCategory*>(child.second.get());
        if (!category->enable)
            continue;
        // The number must be set before the selection below, which copies it. With A and C enabled
        // and B disabled, A gets 10000, C gets 10001 and B is passed over.
        category->commandId = id++;
        if (category->isDefault)
            SelectCompilerByName(category->name);
    }
    defaultId = selected;
}

std::string CCompilerSelection::GetCompilerName() const {
    if (!root)
        return std::string();
    for (const auto& child : root->children) {
        // When selected is 0 nothing matches, as ids are -1 or start at 10000, and the name
        // returned is empty.
        if (static_cast<const CCompilerCategory*>(child.second.get())->commandId == selected)
            return child.second->name;
    }
    return std::string();
}

bool CCompilerSelection::SelectCompilerByName(const std::string& compilerName) {
    if (!root)
        return false;
    const auto it = root->children.find(compilerName);
    if (it == root->children.end())
        return false;
    const auto* category = static_cast<const CCompilerCategory*>(it->second.get());
    if (!category->enable)
        return false;
    selected = category->commandId;
    return true;
}

void CCompilerSelection::SelectProjectCompiler(const std::string& compilerName) {
    if (!SelectCompilerByName(compilerName))
        selected = defaultId;
}
