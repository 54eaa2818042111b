/*
 * Builds a tree of typed elements from the nodes of a description file. Load and LoadRead check
 * the file, then LoadDocument drops the old tree and hands the root node to the virtual Read.
 * Below that, ReadChildren has the factory make an element for a tag, and the element reads its
 * own node, going deeper where it has children of its own. Each parent owns its children through a
 * map keyed by name, while the owner pointer only leads back up. Absent attributes take defaults,
 * and unknown tags are skipped with all they contain.
 */
#include "PluginFramework/ZoltDexmlElement.h"

#include "Common/PathUtils.h"
#include "Common/StringUtils.h"
#include "Common/XmlErrorText.h"
#include "Encoding/Babel.h"
#include "PluginFramework/XmlNodeValue.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <new>

namespace DEXML {

namespace {

std::string AttrText(const DexmlNode& node, const char* name, const char* defaultValue) {
    return node.AttributeOr(name, defaultValue);
}

// A boolean attribute is true only for the exact text "true".
bool AttrBool(const DexmlNode& node, const char* name, bool defaultValue) {
    std::string_view value;
    // The default counts only when the attribute is absent: enable="1" reads as false although the
    // default passed for it is true.
    return node.Attribute(name, value) ? value == "true" : defaultValue;
}

template <class T> T AttrNumber(const DexmlNode& node, const char* name, T defaultValue) {
    return ReadAttributeNumber<T>(node, name, defaultValue);
}

// Tags are plain ASCII words: comparing bytes without regard to ASCII
// letter case never matches a two-byte character.
bool TagIs(std::string_view tag, const char* word) {
    return EqualsAsciiNoCase(tag, word);
}

} // namespace

CZoltDexmlElement::~CZoltDexmlElement() {
    // Named with its class because a destructor never reaches a derived override; a derived class
    // with more to empty needs a destructor of its own, as CZoltDexmlSourceGenList has.
    CZoltDexmlElement::Clear();
}

void CZoltDexmlElement::Clear() {
    // The children are cleared while still whole, so that their own overrides of Clear run before
    // the map deletes them.
    for (auto& child : m_children)
        child.second->Clear();
    m_children.clear();
}

void CZoltDexmlElement::Read(const DexmlNode&, CZoltDexmlElement* owner) {
    m_owner = owner;
}

bool CZoltDexmlElement::AddChild(const std::pair<std::string, CZoltDexmlElement*>& child) {
    return TakeChild(child.first, child.second);
}

bool CZoltDexmlElement::AddNamedChild(CZoltDexmlElement* element) {
    return element && TakeChild(element->GetName(), element);
}

bool CZoltDexmlElement::TakeChild(const std::string& name, CZoltDexmlElement* element) {
    if (!element)
        return false;
    // One look-up: the name's place is made only when it is free.
    const auto [at, added] = m_children.try_emplace(name);
    if (added)
        at->second.reset(element);
    return added;
}

CZoltDexmlElement* CZoltDexmlElement::FindChild(const std::string& name) const {
    auto it = m_children.find(name);
    return it == m_children.end() ? nullptr : it->second.get();
}

CZoltDexmlElement* CZoltDexmlElement::FindParameterControl(const std::string& symbol,
                                                           const std::string& control) const {
    CZoltDexmlElement* parameter = FindChild(symbol);
    return parameter ? parameter->FindChild(control) : nullptr;
}

void CZoltDexmlElement::ReadChildren(const DexmlNode& node, const char* onlyTag) {
    for (const DexmlNode child : node.Children()) {
        // This filter minds letter case although the factory does not: with onlyTag "Parameter", a
        // node "parameter" is passed over.
        if (onlyTag && child.Name() != onlyTag)
            continue;
        // Null means an unknown tag or failed memory allocation; either way the node is left out
        // and reading goes on.
        CZoltDexmlElement* element = CreateElement(child.Name());
        if (!element)
            continue;
        // Read has to come before the add, since the name used as the key comes from the node's
        // attributes.
        element->Read(child, this);
        // Defaults and empty names collide like any others: of two spin boxes without a name under
        // one parent, both are "SpinBox1" and the second is deleted. An Other element reads no
        // name, so a parent keeps at most one from here.
        if (!AddNamedChild(element))
            delete element;
    }
}

CZoltDexmlElement* CreateElement(const char* tag) {
    // A string_view must not be built from a null pointer, so null is answered here.
    return tag ? CreateElement(std::string_view(tag)) : nullptr;
}

CZoltDexmlElement* CreateElement(std::string_view tag) {
    // Every tag of a description is looked up here: only the words of its
    // first letter are compared.
    switch (tag.empty() ? '\0' : tag[0]) {
    // Both cases of each letter are listed because TagIs ignores case; a new tag must go under
    // both cases of its first letter or it is never compared. An empty tag matches no case and
    // gives null.
    case 'C':
    case 'c':
        if (TagIs(tag, "Category"))
            return new (std::nothrow) CZoltDexmlCategory;
        if (TagIs(tag, "CheckBox"))
            return new (std::nothrow) CZoltDexmlCheckBox;
        if (TagIs(tag, "ComboBox"))
            return new (std::nothrow) CZoltDexmlComboBox;
        break;
    case 'S':
    case 's':
        // A SubCategory becomes the same type as a Category, so nothing in the finished tree tells
        // the two apart.
        if (TagIs(tag, "SubCategory"))
            return new (std::nothrow) CZoltDexmlCategory;
        if (TagIs(tag, "SpinBox"))
            return new (std::nothrow) CZoltDexmlSpinBox;
        break;
    case 'P':
    case 'p':
        if (TagIs(tag, "Parameter"))
            return new (std::nothrow) CZoltDexmlParameter;
        break;
    case 'T':
    case 't':
        if (TagIs(tag, "TextBox"))
            return new (std::nothrow) CZoltDexmlTextBox;
        break;
    case 'R':
    case 'r':
        if (TagIs(tag, "RadioButton"))
            return new (std::nothrow) CZoltDexmlRadioButton;
        if (TagIs(tag, "Range"))
            return new (std::nothrow) CZoltDexmlRange;
        break;
    case 'O':
    case 'o':
        if (TagIs(tag, "Other"))
            return new (std::nothrow) CZoltDexmlOther;
        break;
    case 'F':
    case 'f':
        if (TagIs(tag, "FixedMemPool"))
            return new (std::nothrow) CZoltDexmlFixedMemPool;
        break;
    }
    return nullptr;
}

std::string ZoltReaderCause(const std::string& error) {
    std::string cause = error;
    const size_t line = error.find(", line ");
    const size_t message = error.find("Message: ");
    if (line != std::string::npos && message != std::string::npos && line < message) {
        // The search always stops inside the text, because "Message: " follows the number.
        const size_t digits = error.find_first_not_of("0123456789", line + 7);
        const std::string number = error.substr(line + 7, digits - (line + 7));
        cause = error.substr(message + 9);
        if (!number.empty() && number != "0")
            cause = "line " + number + ": " + cause;
    }
    for (char& c : cause)
        if (c == '\n' || c == '\r')
            c = ' ';
    return cause;
}

void ReadDeviceDriver(const DexmlNode& node, CPU::CZoltDeviceDriver& driver) {
    driver.Read(node);
}

void CZoltDexmlCategory::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    CZoltDexmlElement::Read(node, owner);
    m_name = AttrText(node, "name", "");
    ReadChildren(node);
}

// The symbol is the key the parent files the parameter under, which FindParameterControl looks up
// first. When the node has children m_value is left as it was, even if the factory knows none of
// their tags.
void CZoltDexmlParameter::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    CZoltDexmlElement::Read(node, owner);
    m_symbol = AttrText(node, "symbol", "");
    m_alias = AttrText(node, "alias", "");
    // Comments do not turn plain text into a control list.
    if (node.HasChildren())
        ReadChildren(node);
    else
        m_value = node.Text();
}

void CZoltDexmlSpinBox::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    CZoltDexmlElement::Read(node, owner);
    m_name = AttrText(node, "name", "SpinBox1");
    m_enable = AttrBool(node, "enable", true);
    m_lower = AttrNumber<int32_t>(node, "lower", 0);
    m_upper = AttrNumber<int32_t>(node, "upper", 100);
    m_pos = AttrNumber<int32_t>(node, "pos", 0);
    m_base = AttrNumber<int32_t>(node, "base", 10);
    // The member starts with one default entry, which would otherwise stay in front of those read.
    m_accels.clear();
    for (const DexmlNode child : node.Children()) {
        if (child.Name() != "Accel")
            continue;
        Accel accel;
        accel.sec = AttrNumber<uint32_t>(child, "sec", 1000);
        accel.inc = AttrNumber<uint32_t>(child, "inc", 1);
        m_accels.push_back(accel);
    }
    // Without Accel children one default entry (sec 1000, inc 1) stands in, so Read never leaves
    // the list empty.
    if (m_accels.empty())
        m_accels.push_back(Accel{});
}

void CZoltDexmlTextBox::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    CZoltDexmlElement::Read(node, owner);
    m_name = AttrText(node, "name", "TextBox1");
    m_enable = AttrBool(node, "enable", true);
    m_text = AttrText(node, "text", "");
}

// The attribute `data` becomes the element's value.
void CZoltDexmlCheckControl::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    CZoltDexmlElement::Read(node, owner);
    // The default comes from the constructor, "Radio1" or "CheckBox1", so one Read serves both
    // kinds. It is kept apart from m_name, which an earlier Read may have overwritten.
    m_name = AttrText(node, "name", m_defaultName);
    m_enable = AttrBool(node, "enable", true);
    m_text = AttrText(node, "text", "");
    m_checked = AttrBool(node, "checked", false);
    m_value = AttrText(node, "data", "0");
}

void CZoltDexmlComboBox::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    CZoltDexmlElement::Read(node, owner);
    m_name = AttrText(node, "name", "ComboBox1");
    m_enable = AttrBool(node, "enable", true);
    m_selectedIndex = AttrNumber<int32_t>(node, "selectedindex", 0);
    m_items.clear();
    size_t count = 0;
    // The comparison adds 1 for an Item and 0 for other children, so the reserve below fits
    // exactly and the list does not move while it fills.
    for (const DexmlNode child : node.Children())
        count += child.Name() == "Item";
    m_items.reserve(count);
    for (const DexmlNode child : node.Children()) {
        if (child.Name() != "Item")
            continue;
        // Read in place: a chip's pin lists hold thousands of items.
        Item& item = m_items.emplace_back();
        // An absent attribute leaves the item's own default, such as "0" for data. Only text is
        // converted to code page 932; data and en keep the file's bytes.
        std::string_view value;
        if (child.Attribute("text", value))
            item.text = babel::utf8_to_sjis_cp932(value);
        if (child.Attribute("data", value))
            item.data = value;
        if (child.Attribute("en", value))
            item.english = value;
    }
    // A box without items gets one blank item with data "0", so the default index 0 still names an
    // item.
    if (m_items.empty())
        m_items.push_back(Item{});
}

const std::string& CZoltDexmlComboBox::Item::Shown() const {
    // Returns a reference into the item, so it must not outlive the item.
    return !english.empty() && ZoltpEnglishUi() ? english : text;
}

const CZoltDexmlComboBox::Item* CZoltDexmlComboBox::GetSelectedItem() const {
    // The index is kept as read from the file, so both ends are checked here: with 3 items, 0 to 2
    // name one, while -1 and 3 give null.
    if (m_selectedIndex < 0 || size_t(m_selectedIndex) >= m_items.size())
        return nullptr;
    return &m_items[size_t(m_selectedIndex)];
}

void CZoltDexmlRange::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    CZoltDexmlElement::Read(node, owner);
    m_name = AttrText(node, "name", "");
    m_lower = AttrNumber<int32_t>(node, "lower", 0);
    // A missing upper is 0 here, not 100 as for a spin box.
    m_upper = AttrNumber<int32_t>(node, "upper", 0);
}

void CZoltDexmlFixedMemPool::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    CZoltDexmlElement::Read(node, owner);
    m_name = AttrText(node, "name", "");
    Kernel::Standard::CZoltFixedMemPool pool;
    pool.LoadFrom(Kernel::CZoltKernelObjNodeSource(node));
    // Pools of earlier reads are kept, so reading the element again adds to them; a pool whose
    // mpfid is already held is dropped and the first one stays.
    for (const auto& held : m_pools)
        if (held.mpfid() == pool.mpfid())
            return;
    m_pools.push_back(pool);
}

void CZoltDexmlSettings::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    CZoltDexmlElement::Read(node, owner);
}

namespace {

// Whether a description file is of a size the reader takes; the positioned
// text in readError when not.
bool SizeFits(const std::string& file, std::string& readError) {
    std::string error;
    if (CheckDataFileSize(file, error))
        return true;
    readError = XmlErrorText(file, 0, error);
    return false;
}

} // namespace

bool CZoltDexmlSettings::Load(const char* path) {
    m_readError.clear();
    CTalXmlDocument document(path ? path : "");
    // The size is checked first, so a file of the wrong size is not parsed and its error is not
    // overwritten. Both checks come before LoadDocument: after a failure the previous tree and
    // name are still in place.
    if (!SizeFits(document.GetFileName(), m_readError) || !document.Read(m_readError))
        return false;
    LoadDocument(document);
    return true;
}

bool CZoltDexmlSettings::LoadRead(const CTalXmlDocument& document) {
    m_readError.clear();
    if (!SizeFits(document.GetFileName(), m_readError))
        return false;
    LoadDocument(document);
    return true;
}

void CZoltDexmlSettings::LoadDocument(const CTalXmlDocument& document) {
    // Without this, children of the old tree would win over new ones of the same name in
    // TakeChild. It deletes the old elements, so pointers taken from them earlier, including those
    // in a CZoltDexmlUIContainer, must not be used afterwards.
    Clear();
    m_name = ReadFileVersion(document, "");
    // The root is passed as its own owner, and the base Read stores that: a walk up GetOwner()
    // must stop at the settings element instead of waiting for null.
    if (const DexmlNode root = document.Root())
        Read(root, this);
}

// Needs no settings object, so a document's version can be learned without building a tree.
std::string CZoltDexmlSettings::ReadFileVersion(const CTalXmlDocument& document,
                                                const std::string& defaultValue) {
    return ReadNodeText(document.Top("Settings"), "Identity.<xmlattr>.fileversion", defaultValue);
}

void CZoltDexmlSourceGen::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    // Calls the root class and not the direct base, whose Read is empty and would leave the owner
    // unset.
    CZoltDexmlElement::Read(node, owner);
    m_name = AttrText(node, "name", "");
    m_core = AttrText(node, "core", "");
    m_scriptFiles.clear();
    m_copyFiles.clear();
    for (const DexmlNode child : node.Children()) {
        if (child.Name() == "ScriptFiles")
            ReadFileList(m_scriptFiles, child);
        else if (child.Name() == "CopyFiles")
            ReadFileList(m_copyFiles, child);
    }
}

CZoltDexmlSourceGenList::~CZoltDexmlSourceGenList() {
    CZoltDexmlSourceGenList::Clear();
}

// The entries live in a map of their own that FindChild does not search, so both maps have to be
// emptied.
void CZoltDexmlSourceGenList::Clear() {
    for (auto& entry : m_entries)
        entry.second->Clear();
    m_entries.clear();
    CZoltDexmlElement::Clear();
}

void CZoltDexmlSourceGenList::ReadList(const DexmlNode& node, CZoltDexmlElement* owner) {
    // Set directly because the Read inherited from CZoltDexmlOther does nothing. Entries already
    // held are not cleared, so a second call adds to them.
    m_owner = owner;
    for (const DexmlNode child : node.Children()) {
        if (child.Name() != "SourceGeneration")
            continue;
        auto entry = std::make_unique<CZoltDexmlSourceGen>();
        entry->Read(child, this);
        // Taken after Read, since the key is made of the name and core just read: "Gen" and "A"
        // give "GenA". An entry refused for its key is freed by its unique_ptr.
        const std::string key = entry->GetKey();
        m_entries.emplace(key, std::move(entry)); // a taken key keeps the first entry
    }
}

CZoltDexmlSourceGen* CZoltDexmlSourceGenList::FindEntry(const std::string& key) const {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second.get();
}

bool CZoltDexmlUIContainer::Add(const std::string& name, CZoltDexmlElement* element) {
    if (!element)
        return false;
    // A taken name keeps its first element and the answer is false; the refused element is not
    // deleted, since this map only points to elements owned elsewhere.
    return m_elements.emplace(name, element).second;
}

bool CZoltDexmlUIContainer::AddChild(const std::pair<std::string, CZoltDexmlElement*>& child) {
    return Add(child.first, child.second);
}

CZoltDexmlElement* CZoltDexmlUIContainer::Find(const std::string& name) const {
    auto it = m_elements.find(name);
    return it == m_elements.end() ? nullptr : it->second;
}

} // namespace DEXML
