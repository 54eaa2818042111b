#pragma once

#include "ZoltDexmlNetKinds.h"
#include "ZoltNetIf.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class CLirraNetAppList;
class CLirraSSL;
class CLirraValueCheck;
class CTalXmlReader;
struct TalXmlFlatElement;

// The records of the applications' lists that the project reader left out of
// the tree (CTalXmlReader::ReadSections with NetAppRecordPaths), handed to
// the models' Load one at a time. A failed read is remembered here with the
// reader's message; nothing more is read then.
class CLirraDeferredRecords {
public:
    explicit CLirraDeferredRecords(CTalXmlReader& reader) : m_reader(reader) {}

    // Each child of that name left out of node, in document order: as a flat
    // element, or as a tree of its own; either lives for the call.
    void ForEachFlat(const boost::property_tree::ptree& node, const std::string& name,
                     const std::function<void(const TalXmlFlatElement&)>& visit);
    void ForEachTree(const boost::property_tree::ptree& node, const std::string& name,
                     const std::function<void(const boost::property_tree::ptree&)>& visit);
    // How many children of that name the reader left out of node.
    std::size_t Count(const boost::property_tree::ptree& node, const std::string& name) const;
    bool Failed() const { return m_failed; }
    const std::string& Error() const { return m_error; }

private:
    CTalXmlReader& m_reader;
    bool m_failed = false;
    std::string m_error;
};

// The base of the network-application models: the enable flag and the
// application's name, which names its node in the project file and its
// element in the description.
class CLirraNetApp {
public:
    explicit CLirraNetApp(const std::string& name) : m_name(name) {}
    CLirraNetApp(const CLirraNetApp&) = delete;
    CLirraNetApp& operator=(const CLirraNetApp&) = delete;
    virtual ~CLirraNetApp() = default;

    virtual void Reset() { m_enable = false; }
    // Defaults from the element's parameters, each found by its key and control name.
    virtual void ApplyDescription(const DEXML::CZoltDexmlNetApp* element) = 0;
    // With deferred, the records the reader left out of node are read too.
    virtual void Load(const boost::property_tree::ptree& node, CLirraDeferredRecords* deferred = nullptr) = 0;
    // With asChild, into a new child of parent named after the application, else into parent.
    virtual void Save(boost::property_tree::ptree& parent, bool exporting, bool asChild) const = 0;
    // Appends one text per problem; version is the stack version.
    virtual void Validate(unsigned version, std::vector<std::string>& errors,
                          const CLirraNetAppList& list) const = 0;
    // Every value the application's generator writes, against its control's
    // range in the element, else its C type's (CLirraValueCheck).
    virtual void CheckValues(const DEXML::CZoltDexmlNetApp*, CLirraValueCheck&) const {}
    // Which of the element's file lists generation copies or runs; the
    // common answer is whether the application is used.
    virtual bool NeedsCopyFiles(unsigned, const DEXML::CZoltDexmlNetApp*) const { return m_enable; }
    virtual bool NeedsScriptFiles(unsigned, const DEXML::CZoltDexmlNetApp*) const { return m_enable; }
    virtual bool NeedsSampleFiles(unsigned, const DEXML::CZoltDexmlNetApp*) const { return false; }
    virtual bool IsSameName(const CLirraNetApp* const& other) const {
        return other && m_name == other->m_name;
    }
    virtual bool IsSameName(const CLirraNetApp& other) const { return m_name == other.m_name; }
    // The enable flag only; the name stays.
    virtual void CopyEnable(const CLirraNetApp& other) { m_enable = other.m_enable; }

    bool enable() const { return m_enable; }
    void set_enable(bool enable) { m_enable = enable; }
    const std::string& name() const { return m_name; }

protected:
    // Applications are checked from stack version 300 on, and only when used.
    bool IsChecked(unsigned version) const { return version >= 300 && m_enable; }

    bool m_enable = false;
    std::string m_name;
};

// The models in the order of the description, one per known and installed
// application; owns them.
class CLirraNetAppList {
public:
    using Factory = CLirraNetApp* (*)(const std::string& name);

    CLirraNetAppList() = default;
    CLirraNetAppList(const CLirraNetAppList&) = delete;
    CLirraNetAppList& operator=(const CLirraNetAppList&) = delete;
    virtual ~CLirraNetAppList();

    // Each child of the project's `NetApplication` node goes to the model of
    // its name (with the records the reader left out, when given).
    virtual void Load(const boost::property_tree::ptree& node, CLirraDeferredRecords* deferred = nullptr);
    // One child per model, in list order.
    virtual void Save(boost::property_tree::ptree& node, bool exporting) const;
    virtual void Validate(unsigned version, std::vector<std::string>& errors) const;

    // A model for every application element the factory knows and that is
    // installed, each with its description defaults.
    void Build(const DEXML::CZoltDexmlNetAppList& element);
    void Clear();

    const std::vector<CLirraNetApp*>& GetApps() const { return m_apps; }
    // The model of that exact name, or null.
    CLirraNetApp* Find(const std::string& name) const;

    // The factory Build uses (CreateNetApp unless set).
    void SetFactory(Factory factory) { m_factory = factory; }
    // The project's interfaces, for the checks of models bound to one; may be null.
    void SetInterfaces(const std::vector<Lirra::Standard::CZoltNetIf>* interfaces) {
        m_interfaces = interfaces;
    }
    // Whether an interface of that ID exists.
    bool HasInterface(const std::string& id) const;
    // The stack's SSL settings, for the checks of the applications that can
    // run over SSL; may be null.
    void SetSsl(const CLirraSSL* ssl) { m_ssl = ssl; }
    // Asked whether the SSL extension is installed; none: it is not.
    void SetSslInstalled(std::function<bool()> installed) { m_sslInstalled = std::move(installed); }
    // Whether SSL is installed but not switched on in the project.
    bool IsSslInstalledButOff() const;
    // Whether the file-system application is there and used.
    bool IsFileSystemUsed() const;

private:
    std::vector<CLirraNetApp*> m_apps;
    Factory m_factory = nullptr;
    const std::vector<Lirra::Standard::CZoltNetIf>* m_interfaces = nullptr;
    const CLirraSSL* m_ssl = nullptr;
    std::function<bool()> m_sslInstalled;
};

// The application names, in the order the factory tests them.
const std::vector<std::string>& NetAppNames();
// Every list of records of every application, as "<application>/<record>":
// the children a project reader may leave out of the tree of `NetApplication`.
const std::vector<std::string>& NetAppRecordPaths();
// Every list of every application's model, the lists inside records too:
// "<application>/<path>" (NetAppTableLists).
std::vector<std::string> NetAppLists();
// A new model for an application name (exact comparison), or null; the caller owns it.
CLirraNetApp* CreateNetApp(const std::string& name);

// The first position whose model has that exact name; last when none.
template <class It> It FindNetAppByName(It first, It last, const std::string& name) {
    return std::find_if(first, last, [&](const CLirraNetApp* app) { return app && app->name() == name; });
}
