/*
 * Builds the element tree of a network stack's XML description and answers whether the files its
 * entries name are there. CZoltDexmlNetCategory::Read is the shared frame: it offers a child to
 * the kind's ReadOwnChild, and what that refuses goes to the element factory, while Clear pairs
 * with ClearOwn. File checks expand each path through the element's owners, so the owner handed to
 * Read affects the result. Their answers go into one static store, which is filled only while a
 * CInstalledFilesHold lives.
 */
#include "ZoltDexmlNetKinds.h"

#include "NetNumbers.h"

#include "Common/PathUtils.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include <map>
#include <string>
#include <utility>

namespace DEXML {

namespace {

std::string NameOf(const DexmlNode& node) {
    return node.AttributeOr("name", "");
}

// Reads the child into the list of the same tag among the named lists.
bool ReadFileNamesOf(const DexmlNode& child,
                     std::initializer_list<std::pair<const char*, FileNames*>> lists) {
    // The first matching tag takes the child. False leaves it to the caller, which is what lets
    // the ReadOwnChild methods chain several readers with ||.
    for (const auto& list : lists) {
        if (child.Name() == list.first) {
            ReadFileNames(*list.second, child);
            return true;
        }
    }
    return false;
}

// With unlessPresent the first of several equal sockets in document order stays and the later ones
// are dropped. CZoltDexmlIPVer reads that way, while CZoltDexmlNetApp keeps them all.
void AppendSocket(std::vector<CZoltSocket>& sockets, const DexmlNode& child, bool unlessPresent) {
    CZoltSocket socket;
    socket.Load(TalXml::FlatOf(child));
    if (unlessPresent)
        for (const CZoltSocket& held : sockets)
            if (held.IsSameSocket(socket))
                return;
    sockets.push_back(socket);
}

} // namespace

// Calling an empty std::function throws std::bad_function_call, hence the test for an element that
// was handed no expander.
std::string CPathExpanding::ExpandPath(const std::string& path) const {
    return m_expand ? m_expand(path) : ::ExpandPathMacros(path, std::string(), std::string());
}

std::string ExpandElementPath(const CZoltDexmlElement& element, const std::string& path) {
    // Up the owners to the first that expands; a description that reads a
    // file of its own into itself is its own owner.
    for (const CZoltDexmlElement* at = &element; at; at = at->GetOwner() == at ? nullptr : at->GetOwner())
        if (const auto* expanding = dynamic_cast<const CPathExpanding*>(at))
            return expanding->ExpandPath(path);
    return ::ExpandPathMacros(path, std::string(), std::string());
}

namespace {

// The answers kept while a CInstalledFilesHold lives, by element and the
// files it names: an element expands a name the same way while it lives,
// and one made anew in its place is known by its own list. Under them,
// whether each file is there, by its path: several elements name the same
// file (the versions their common source), which is looked at once.
struct InstalledAnswers {
    // The number of live holds; the two maps below are used only while it is above 0.
    int holds = 0;
    // The key leaves out emptyAnswer, so lists that are empty must not be kept here.
    std::map<std::pair<const CZoltDexmlElement*, FileNames>, bool> kept;
    // Keyed by the expanded path, so differently written names that expand alike share one entry.
    std::map<std::string, bool, std::less<>> files;
};

InstalledAnswers& Installed() {
    static InstalledAnswers installed;
    return installed;
}

} // namespace

// A nested hold only raises the count and goes on using the answers the outer one gathered.
CInstalledFilesHold::CInstalledFilesHold() {
    ++Installed().holds;
}

CInstalledFilesHold::~CInstalledFilesHold() {
    InstalledAnswers& installed = Installed();
    // With two nested holds the count goes 2, 1, 0, and the maps are emptied only at 0. The next
    // hold then looks at the disk afresh.
    if (--installed.holds == 0) {
        installed.kept.clear();
        installed.files.clear();
    }
}

bool AllFilesExist(const FileNames& files, bool emptyAnswer, const CZoltDexmlElement& element) {
    const auto find = [&] {
        return AllFilesExist(files, emptyAnswer,
                             [&element](const std::string& path) { return ExpandElementPath(element, path); });
    };
    InstalledAnswers& installed = Installed();
    // An empty list's answer is the caller's emptyAnswer. If it were kept, a caller passing true
    // could get the false of an earlier one.
    if (installed.holds == 0 || files.empty())
        return find();
    auto key = std::make_pair(&element, files);
    const auto found = installed.kept.find(key);
    if (found != installed.kept.end())
        return found->second;
    const bool answer = find();
    installed.kept.emplace(std::move(key), answer);
    return answer;
}

// Stops at the first file that is missing: for a list of A and B with A absent, B is neither
// expanded nor looked at. A name that expands to nothing counts as missing.
bool AllFilesExist(const FileNames& files, bool emptyAnswer, const PathExpander& expand) {
    if (files.empty())
        return emptyAnswer;
    InstalledAnswers& installed = Installed();
    for (const std::string& file : files) {
        std::string path = expand(file);
        if (path.empty())
            return false;
        if (installed.holds == 0) {
            if (!FileExists(path))
                return false;
            continue;
        }
        auto found = installed.files.find(path);
        if (found == installed.files.end()) {
            // A negative answer is kept too, so a file created during a hold still counts as
            // missing until the last hold ends.
            const bool exists = FileExists(path);
            found = installed.files.emplace(std::move(path), exists).first;
        }
        if (!found->second)
            return false;
    }
    return true;
}

CZoltDexmlNetCategory::~CZoltDexmlNetCategory() = default;

// Nothing is cleared first, so a second Read adds to the sockets and templates already held; call
// Clear before reading anew.
void CZoltDexmlNetCategory::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    m_name = NameOf(node);
    for (const DexmlNode child : node.Children())
        if (!ReadOwnChild(child))
            AddFactoryChild(child);
}

void CZoltDexmlNetCategory::Clear() {
    // The kind's lists go first because the pointers in CZoltDexmlNetList refer to children the
    // base owns, and must not outlast them.
    ClearOwn();
    CZoltDexmlElement::Clear();
}

void CZoltDexmlNetCategory::AddFactoryChild(const DexmlNode& child) {
    CZoltDexmlElement* element = CreateElement(child.Name());
    if (!element)
        return;
    // Read must come before AddNamedChild, since the name it is added under is set by reading.
    // Until it is accepted the element belongs to this method, which deletes it when refused.
    element->Read(child, this);
    if (!AddNamedChild(element))
        delete element;
}

bool CZoltDexmlNetGeneral::ReadOwnChild(const DexmlNode& child) {
    return m_templates.Read(child, false);
}

void CZoltDexmlNetGeneral::ClearOwn() {
    m_templates.Clear();
}

// A grandchild that is found but is no application gives null; there is no fall back to the child
// in that case.
CZoltDexmlNetApp* CZoltDexmlNetAppList::FindNetApp(const std::string& sub, const std::string& name) const {
    CZoltDexmlElement* child = FindChild(name);
    if (child && !sub.empty()) {
        if (CZoltDexmlElement* grandchild = child->FindChild(sub))
            return dynamic_cast<CZoltDexmlNetApp*>(grandchild);
    }
    return dynamic_cast<CZoltDexmlNetApp*>(child);
}

CZoltDexmlNetAppList* CZoltDexmlIPVer::GetNetAppList() const {
    return dynamic_cast<CZoltDexmlNetAppList*>(FindChild("NetApplication"));
}

bool CZoltDexmlIPVer::ReadOwnChild(const DexmlNode& child) {
    if (child.Name() == "Socket") {
        AppendSocket(m_sockets, child, true);
        return true;
    }
    if (ReadFileNamesOf(child, {{"Install", &m_install}, {"CopyFiles", &m_copyFiles}}))
        return true;
    // The list is made here and not by the factory, so the cast in GetNetAppList finds the right
    // class. A Category of another name is refused and goes to the factory.
    if (child.Name() == "Category" && NameOf(child) == "NetApplication") {
        auto* list = new CZoltDexmlNetAppList;
        list->Read(child, this);
        if (!AddNamedChild(list))
            delete list;
        return true;
    }
    return false;
}

void CZoltDexmlIPVer::ClearOwn() {
    m_sockets.clear();
    m_install.clear();
    m_copyFiles.clear();
}

bool CZoltDexmlFilesCategory::ReadOwnChild(const DexmlNode& child) {
    return ReadFileNamesOf(
        child, {{"Install", &m_install}, {"CopyFiles", &m_copyFiles}, {"ScriptFiles", &m_scriptFiles}});
}

void CZoltDexmlFilesCategory::ClearOwn() {
    m_install.clear();
    m_copyFiles.clear();
    m_scriptFiles.clear();
}

CZoltDexmlNetApp::~CZoltDexmlNetApp() {
    m_sourceGen.Clear();
}

bool CZoltDexmlNetApp::ReadOwnChild(const DexmlNode& child) {
    // A core is an application nested in its application and added under its own name, which is
    // the name FindNetApp looks up as sub.
    if (child.Name() == "Core") {
        auto* core = new CZoltDexmlNetApp;
        core->Read(child, this);
        if (!AddNamedChild(core))
            delete core;
        return true;
    }
    if (child.Name() == "Socket") {
        AppendSocket(m_sockets, child, false);
        return true;
    }
    if (m_templates.Read(child, false))
        return true;
    if (CZoltDexmlFilesCategory::ReadOwnChild(child) ||
        ReadFileNamesOf(child, {{"ExtCopyFiles", &m_extCopyFiles}, {"SampleFiles", &m_sampleFiles}}))
        return true;
    if (child.Name() == "SourceGenerationList") {
        m_sourceGen.ReadList(child, this);
        return true;
    }
    return false;
}

// Each list of this class has to be named here, followed by the base's ClearOwn; a list left out
// would survive Clear.
void CZoltDexmlNetApp::ClearOwn() {
    m_sockets.clear();
    m_templates.Clear();
    m_extCopyFiles.clear();
    m_sampleFiles.clear();
    CZoltDexmlFilesCategory::ClearOwn();
    m_sourceGen.Clear();
}

unsigned CZoltDexmlVersion::GetVersionNumber() const {
    return unsigned(ZoltParseDataNumber(m_name));
}

bool CZoltDexmlVersion::ReadOwnChild(const DexmlNode& child) {
    if (child.Name() == CZoltSemaphore::kElement) {
        // No identity check is made, unlike in CZoltTemplateLists with unlessPresent, so
        // semaphores of equal ID all stay.
        m_semaphores.push_back(LoadTemplateObject<CZoltSemaphore>(child));
        return true;
    }
    return CZoltDexmlFilesCategory::ReadOwnChild(child);
}

void CZoltDexmlVersion::ClearOwn() {
    m_semaphores.clear();
    CZoltDexmlFilesCategory::ClearOwn();
}

bool CZoltDexmlInstallCategory::ReadOwnChild(const DexmlNode& child) {
    return ReadFileNamesOf(child, {{"Install", &m_install}});
}

bool CZoltDexmlPPP::ReadOwnChild(const DexmlNode& child) {
    if (child.Name() == "Driver") {
        ReadDeviceDriver(child, m_driver);
        return true;
    }
    return ReadFileNamesOf(child, {{"Install", &m_install}}) || m_templates.Read(child, false);
}

void CZoltDexmlPPP::ClearOwn() {
    m_templates.Clear();
    m_driver.Reset();
    m_install.clear();
}

// Replaces the shared frame: the children of Driver are read instead of the node's own, and
// ReadOwnChild is not asked. Without a Driver only the owner and the name are set.
void CZoltDexmlPPP_Target::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    m_name = NameOf(node);
    const DexmlNode driver = node.Child("Driver");
    if (!driver)
        return;
    for (const DexmlNode child : driver.Children()) {
        if (child.Name() == "target") {
            PppTargetRecord target;
            ReadTarget(child, target);
            m_targets.push_back(target);
        } else {
            AddFactoryChild(child);
        }
    }
}

void CZoltDexmlPPP_Target::ReadTarget(const DexmlNode& node, PppTargetRecord& target) {
    target.name = NameOf(node);
    for (const DexmlNode child : node.Children()) {
        if (child.Name() == "init-project") {
            target.initProject = child.Text();
        } else if (child.Name() == "CopyFiles") {
            // Clearing first makes the last CopyFiles win instead of adding up. A tag that is
            // absent leaves its field as the caller passed it.
            target.copyFiles.clear();
            ReadFileList(target.copyFiles, child);
        }
    }
}

// Two passes, so that a "-" entry standing first cannot hide an exact match. With the targets "-"
// and "B1", asking for "B1" gives its own record, and asking for "B2" gives the other, whose name
// stays "-".
PppTargetRecord CZoltDexmlPPP_Target::FindTarget(const std::string& name) const {
    for (const PppTargetRecord& target : m_targets)
        if (target.name == name)
            return target;
    for (const PppTargetRecord& target : m_targets)
        if (target.name == "-")
            return target;
    PppTargetRecord none;
    none.name = name;
    return none;
}

bool CZoltDexmlSSL::ReadOwnChild(const DexmlNode& child) {
    // True drops a template whose ID is already listed, so the first one in the document counts.
    return ReadFileNamesOf(child, {{"Install", &m_install}}) || m_templates.Read(child, true);
}

void CZoltDexmlSSL::ClearOwn() {
    m_install.clear();
    m_templates.Clear();
}

} // namespace DEXML
