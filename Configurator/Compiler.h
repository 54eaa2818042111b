#pragma once

#include <boost/property_tree/ptree.hpp>

#include <map>
#include <memory>
#include <string>

// The compiler definitions: one category per compiler, children in
// byte-wise name order.
class CCompilerElement {
public:
    using Children = std::map<std::string, std::unique_ptr<CCompilerElement>>;

    CCompilerElement() = default;
    virtual ~CCompilerElement();
    CCompilerElement(const CCompilerElement&) = delete;
    CCompilerElement& operator=(const CCompilerElement&) = delete;

    virtual void Clear();
    virtual void Read(const boost::property_tree::ptree& node, CCompilerElement* owner) = 0;
    virtual bool AddChild(const std::string& name, std::unique_ptr<CCompilerElement>& element);

    CCompilerElement* owner = nullptr;
    std::string name;
    Children children;
    std::string value;
};

class CCompilerCategory : public CCompilerElement {
public:
    void Read(const boost::property_tree::ptree& node, CCompilerElement* owner) override;

    bool enable = false;
    bool isDefault = false;
    int commandId = -1;

protected:
    void ReadChildren(const boost::property_tree::ptree& node);
};

// The root, the compilers element.
class CCompiler : public CCompilerCategory {
public:
    void Read(const boost::property_tree::ptree& node, CCompilerElement* owner) override;
};

// The compiler definitions of one file.
class CCompilerManager {
public:
    // Only the first call reads; an unreadable file gives an empty root, and
    // the cause in errorText when given (a file the first call could not read).
    CCompiler* Load(const std::string& path, std::string* errorText = nullptr);
    CCompiler* GetRoot() const { return m_root.get(); }

private:
    std::unique_ptr<CCompiler> m_root;
    std::string m_loadError;
};

// A new category for the element name "compiler" (any case), else null.
std::unique_ptr<CCompilerCategory> CreateCompilerCategory(const std::string& elementName);

// The compiler chosen for the application, by menu command identifier.
class CCompilerSelection {
public:
    // Numbers the enabled compilers from 10000 in name order and selects the
    // last enabled default.
    void Assign(CCompiler* root);

    std::string GetCompilerName() const;
    // Selects the enabled compiler of that name; false, the selection left as
    // it is, for a name no enabled compiler carries (a disabled one is not
    // there to use).
    bool SelectCompilerByName(const std::string& name);
    // The compiler a project names: that one when it is enabled, else the
    // default, so that nothing is generated with a compiler the definitions
    // switch off.
    void SelectProjectCompiler(const std::string& name);
    void Select(int commandId) { selected = commandId; }

    CCompiler* root = nullptr;
    int selected = 0;
    int defaultId = 0; // the selection Assign made: 0 when there is no enabled default
};
