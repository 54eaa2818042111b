#pragma once

#include "PluginFramework/DexmlFileList.h"
#include "PluginFramework/ZoltDeviceDriver.h"
#include "PluginFramework/ZoltKernelObjects.h"

#include "Common/TalXmlDocument.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The parsed description (DEXML) of a plug-in: a tree of elements made by
// tag through one factory. Descriptions are only read, never written.
namespace DEXML {

class CZoltDexmlSettings;
class CZoltDexmlCategory;
class CZoltDexmlParameter;
class CZoltDexmlSpinBox;
class CZoltDexmlTextBox;
class CZoltDexmlRadioButton;
class CZoltDexmlCheckBox;
class CZoltDexmlComboBox;
class CZoltDexmlRange;
class CZoltDexmlOther;
class CZoltDexmlFixedMemPool;

using DexmlNode = TalXml::Node; // an element of the description file

class CZoltDexmlElement {
public:
    // Children by name, one per name; the map owns them. Its visiting order
    // is neither document nor alphabetical order.
    using ChildMap = std::unordered_map<std::string, std::unique_ptr<CZoltDexmlElement>>;

    CZoltDexmlElement() = default;
    CZoltDexmlElement(const CZoltDexmlElement&) = delete;
    CZoltDexmlElement& operator=(const CZoltDexmlElement&) = delete;
    virtual ~CZoltDexmlElement();

    // Kind queries: the element itself when it is of that kind, else null.
    virtual CZoltDexmlSettings* ToSettings() { return nullptr; }
    virtual CZoltDexmlCategory* ToCategory() { return nullptr; }
    virtual CZoltDexmlParameter* ToParameter() { return nullptr; }
    virtual CZoltDexmlSpinBox* ToSpinBox() { return nullptr; }
    virtual CZoltDexmlTextBox* ToTextBox() { return nullptr; }
    virtual CZoltDexmlRadioButton* ToRadioButton() { return nullptr; }
    virtual CZoltDexmlCheckBox* ToCheckBox() { return nullptr; }
    virtual CZoltDexmlComboBox* ToComboBox() { return nullptr; }
    virtual CZoltDexmlRange* ToRange() { return nullptr; }
    virtual CZoltDexmlOther* ToOther() { return nullptr; }
    virtual CZoltDexmlFixedMemPool* ToFixedMemPool() { return nullptr; }

    // Deletes every child, depth first.
    virtual void Clear();
    // Reads the element from its node; sets the owner.
    virtual void Read(const DexmlNode& node, CZoltDexmlElement* owner);
    virtual const std::string& GetName() const = 0;
    // Takes ownership of the element when no child of that name exists;
    // otherwise answers false and the caller keeps (and deletes) it.
    virtual bool AddChild(const std::pair<std::string, CZoltDexmlElement*>& child);
    // The same under the element's own name (GetName), without a copy of
    // the name to hand over.
    bool AddNamedChild(CZoltDexmlElement* element);

    CZoltDexmlElement* FindChild(const std::string& name) const;
    // The child named by the symbol, then its child named by the control.
    CZoltDexmlElement* FindParameterControl(const std::string& symbol, const std::string& control) const;

    CZoltDexmlElement* GetOwner() const { return m_owner; }
    const ChildMap& GetChildren() const { return m_children; }
    // The data of a check box or radio button, the plain text of a parameter.
    const std::string& GetValue() const { return m_value; }
    void SetValue(const std::string& value) { m_value = value; }

protected:
    // Every child node the factory knows (of the tag onlyTag, exactly, when
    // one is given), in document order; the first element of a name wins.
    void ReadChildren(const DexmlNode& node, const char* onlyTag = nullptr);
    // Takes the element as the child of that name when the name is free.
    bool TakeChild(const std::string& name, CZoltDexmlElement* element);

    CZoltDexmlElement* m_owner = nullptr;
    ChildMap m_children;
    std::string m_value;
};

// The factory: tags compared without regard to letter case; null for tags
// it does not know (settings roots and source-generation entries are made
// by their owners).
CZoltDexmlElement* CreateElement(const char* tag);
CZoltDexmlElement* CreateElement(std::string_view tag);

// Reads a driver element into the record, as the record's own Read does.
void ReadDeviceDriver(const DexmlNode& node, CPU::CZoltDeviceDriver& driver);

// The cause in the XML reader's error text ("XMLException Error at file
// "<file>", line <n>\n  Message: <message>"), without the file the caller
// names already: "line <n>: <message>", or the message alone for line 0 (a
// file that cannot be opened). Any other text on one line.
std::string ZoltReaderCause(const std::string& readerError);

class CZoltDexmlCategory : public CZoltDexmlElement {
public:
    CZoltDexmlCategory* ToCategory() override { return this; }
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    const std::string& GetName() const override { return m_name; }

protected:
    std::string m_name;
};

class CZoltDexmlParameter : public CZoltDexmlElement {
public:
    CZoltDexmlParameter* ToParameter() override { return this; }
    // A parameter holds either plain text (its value) or control elements.
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    const std::string& GetName() const override { return m_symbol; }
    virtual const std::string& GetAlias() const { return m_alias; }

private:
    std::string m_symbol;
    std::string m_alias;
};

class CZoltDexmlSpinBox : public CZoltDexmlElement {
public:
    struct Accel {
        uint32_t sec = 1000;
        uint32_t inc = 1;
    };

    CZoltDexmlSpinBox* ToSpinBox() override { return this; }
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    const std::string& GetName() const override { return m_name; }

    bool IsEnabled() const { return m_enable; }
    int32_t GetLower() const { return m_lower; }
    int32_t GetUpper() const { return m_upper; }
    int32_t GetPos() const { return m_pos; }
    int32_t GetBase() const { return m_base; }
    const std::vector<Accel>& GetAccels() const { return m_accels; }

    void SetName(const std::string& name) { m_name = name; }
    void SetEnabled(bool enable) { m_enable = enable; }
    void SetRange(int32_t lower, int32_t upper) {
        m_lower = lower;
        m_upper = upper;
    }
    void SetPos(int32_t pos) { m_pos = pos; }
    void SetBase(int32_t base) { m_base = base; }
    void SetAccels(const std::vector<Accel>& accels) { m_accels = accels; }

private:
    std::string m_name = "SpinBox1";
    bool m_enable = true;
    int32_t m_lower = 0;
    int32_t m_upper = 100;
    int32_t m_pos = 0;
    int32_t m_base = 10;
    std::vector<Accel> m_accels{Accel{}};
};

class CZoltDexmlTextBox : public CZoltDexmlElement {
public:
    CZoltDexmlTextBox* ToTextBox() override { return this; }
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    const std::string& GetName() const override { return m_name; }
    bool IsEnabled() const { return m_enable; }
    const std::string& GetText() const { return m_text; }

private:
    std::string m_name = "TextBox1";
    bool m_enable = true;
    std::string m_text;
};

// A radio button or a check box: a name, a caption, an initial check and
// the data it stands for (the element's value, from the attribute `data`).
class CZoltDexmlCheckControl : public CZoltDexmlElement {
public:
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    const std::string& GetName() const override { return m_name; }
    bool IsEnabled() const { return m_enable; }
    const std::string& GetText() const { return m_text; }
    bool IsChecked() const { return m_checked; }
    const std::string& GetData() const { return m_value; }

protected:
    explicit CZoltDexmlCheckControl(const char* defaultName)
        : m_defaultName(defaultName), m_name(defaultName) {}

private:
    const char* m_defaultName;
    std::string m_name;
    bool m_enable = true;
    std::string m_text;
    bool m_checked = false;
};

class CZoltDexmlRadioButton : public CZoltDexmlCheckControl {
public:
    CZoltDexmlRadioButton() : CZoltDexmlCheckControl("Radio1") {}
    CZoltDexmlRadioButton* ToRadioButton() override { return this; }
};

class CZoltDexmlCheckBox : public CZoltDexmlCheckControl {
public:
    CZoltDexmlCheckBox() : CZoltDexmlCheckControl("CheckBox1") {}
    CZoltDexmlCheckBox* ToCheckBox() override { return this; }
};

class CZoltDexmlComboBox : public CZoltDexmlElement {
public:
    struct Item {
        std::string text; // code page 932 (UTF-8 in the file)
        std::string data = "0";
        // The text in the English UI (attribute `en`), for a choice stored
        // by its data; empty where the text is what is stored.
        std::string english;
        // What a window shows: the text in the plug-in's UI language.
        const std::string& Shown() const;
    };

    CZoltDexmlComboBox* ToComboBox() override { return this; }
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    const std::string& GetName() const override { return m_name; }
    bool IsEnabled() const { return m_enable; }
    int32_t GetSelectedIndex() const { return m_selectedIndex; }
    const std::vector<Item>& GetItems() const { return m_items; }
    // The item at the selected index, or null when the index names none.
    const Item* GetSelectedItem() const;

private:
    std::string m_name = "ComboBox1";
    bool m_enable = true;
    int32_t m_selectedIndex = 0;
    std::vector<Item> m_items{Item{}};
};

class CZoltDexmlOther : public CZoltDexmlElement {
public:
    CZoltDexmlOther* ToOther() override { return this; }
    // Reads nothing, not even the owner.
    void Read(const DexmlNode&, CZoltDexmlElement*) override {}
    const std::string& GetName() const override { return m_name; }

protected:
    std::string m_name;
};

class CZoltDexmlRange : public CZoltDexmlElement {
public:
    CZoltDexmlRange* ToRange() override { return this; }
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    const std::string& GetName() const override { return m_name; }
    int32_t GetLower() const { return m_lower; }
    int32_t GetUpper() const { return m_upper; }

private:
    std::string m_name;
    int32_t m_lower = 0;
    int32_t m_upper = 0;
};

class CZoltDexmlFixedMemPool : public CZoltDexmlElement {
public:
    CZoltDexmlFixedMemPool* ToFixedMemPool() override { return this; }
    // The element's attributes and children are one pool record.
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    const std::string& GetName() const override { return m_name; }
    const std::vector<Kernel::Standard::CZoltFixedMemPool>& GetPools() const { return m_pools; }

private:
    std::string m_name;
    std::vector<Kernel::Standard::CZoltFixedMemPool> m_pools;
};

// Root of a description tree; each plug-in derives the reading of its
// sections.
class CZoltDexmlSettings : public CZoltDexmlElement {
public:
    CZoltDexmlSettings* ToSettings() override { return this; }
    // Sets the owner only; derived settings read their sections.
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    // The description's fileversion.
    const std::string& GetName() const override { return m_name; }
    // Reads the file; on success the tree is cleared and read again from the
    // file's first element. False when the file cannot be read, with the
    // reader's positioned text in GetReadError(): nothing is shown here.
    virtual bool Load(const char* path);
    const std::string& GetReadError() const { return m_readError; }
    // What Load does once the file is read: for a reader that has read the
    // file itself.
    void LoadDocument(const CTalXmlDocument& document);
    // Load of a file the caller has read already (document.Read succeeded):
    // the same checks, answer and error, without reading it again.
    bool LoadRead(const CTalXmlDocument& document);
    // The fileversion of the file's Settings.Identity.
    static std::string ReadFileVersion(const CTalXmlDocument& document, const std::string& defaultValue);

protected:
    std::string m_name;
    std::string m_readError;
};

class CZoltDexmlSourceGen : public CZoltDexmlOther {
public:
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    // The name followed directly by the core.
    virtual std::string GetKey() const { return m_name + m_core; }
    const std::string& GetCore() const { return m_core; }
    const ZoltFileList& GetScriptFiles() const { return m_scriptFiles; }
    const ZoltFileList& GetCopyFiles() const { return m_copyFiles; }

private:
    std::string m_core;
    ZoltFileList m_scriptFiles;
    ZoltFileList m_copyFiles;
};

class CZoltDexmlSourceGenList : public CZoltDexmlOther {
public:
    using EntryMap = std::unordered_map<std::string, std::unique_ptr<CZoltDexmlSourceGen>>;

    ~CZoltDexmlSourceGenList() override;
    void Clear() override;
    // Reads every `SourceGeneration` child; the first entry of a key wins.
    virtual void ReadList(const DexmlNode& node, CZoltDexmlElement* owner);
    const EntryMap& GetEntries() const { return m_entries; }
    CZoltDexmlSourceGen* FindEntry(const std::string& key) const;

private:
    EntryMap m_entries;
};

// Elements a page shows, by name; never owns or deletes them.
class CZoltDexmlUIContainer {
public:
    using ElementMap = std::unordered_map<std::string, CZoltDexmlElement*>;

    CZoltDexmlUIContainer() = default;
    CZoltDexmlUIContainer(const CZoltDexmlUIContainer&) = delete;
    CZoltDexmlUIContainer& operator=(const CZoltDexmlUIContainer&) = delete;
    virtual ~CZoltDexmlUIContainer() = default;

    virtual void Clear() { m_elements.clear(); }
    virtual bool Add(const std::string& name, CZoltDexmlElement* element);
    virtual bool AddChild(const std::pair<std::string, CZoltDexmlElement*>& child);

    CZoltDexmlElement* Find(const std::string& name) const;
    const ElementMap& GetElements() const { return m_elements; }
    bool IsEmpty() const { return m_elements.empty(); }
    size_t Size() const { return m_elements.size(); }

private:
    ElementMap m_elements;
};

} // namespace DEXML
