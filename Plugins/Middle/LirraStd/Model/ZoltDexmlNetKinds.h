#pragma once

#include "ZoltSocket.h"

#include "Encoding/Babel.h"
#include "PluginFramework/ZoltDeviceDriver.h"
#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltKernelObjects.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

// The stack's description kinds: categories that also hold kernel-object
// and socket templates and the files a feature installs, copies and runs.
namespace DEXML {

using FileNames = std::vector<std::string>;

// A path with its macros ("$(KUVO_CFG_STD)/...") replaced, as the plug-in
// that owns the description places its installation.
using PathExpander = std::function<std::string(const std::string&)>;

// A description's top element that expands its file names with the
// expander of the plug-in it belongs to, which the owner hands it before
// reading. Without one only the macros that need no installation are
// replaced.
class CPathExpanding {
public:
    void SetPathExpander(PathExpander expand) { m_expand = std::move(expand); }
    std::string ExpandPath(const std::string& path) const;

protected:
    ~CPathExpanding() = default;

private:
    PathExpander m_expand;
};

// The path expanded by the element's nearest owner that expands (itself included).
std::string ExpandElementPath(const CZoltDexmlElement& element, const std::string& path);

// Whether every file of the list exists after expand; emptyAnswer for an
// empty list.
bool AllFilesExist(const FileNames& files, bool emptyAnswer, const PathExpander& expand);
// The same with the files named by an element of a description.
bool AllFilesExist(const FileNames& files, bool emptyAnswer, const CZoltDexmlElement& element);

// While one lives, the answer of AllFilesExist for an element's list is
// found once and kept: a validation or a generation asks which versions and
// applications are installed again and again, and takes the installation
// as it stands when it starts; a file that several lists name is looked at
// once. Outside one every answer looks at the files.
class CInstalledFilesHold {
public:
    CInstalledFilesHold();
    ~CInstalledFilesHold();
    CInstalledFilesHold(const CInstalledFilesHold&) = delete;
    CInstalledFilesHold& operator=(const CInstalledFilesHold&) = delete;
};

// A template kernel object read from a description: its texts are UTF-8 in
// the file and code page 932 in memory, as every other text of the project.
template <class T> T LoadTemplateObject(const DexmlNode& node) {
    T object;
    object.LoadFrom(Kernel::CZoltKernelObjNodeSource(node));
    object.set_name(babel::utf8_to_sjis_cp932(object.name()));
    object.set_userinf(babel::utf8_to_sjis_cp932(object.userinf()));
    return object;
}

// Kernel-object templates of the given kinds, one list per kind in document order.
template <class... Kinds> class CZoltTemplateLists {
public:
    template <class T> std::vector<T>& Get() { return std::get<std::vector<T>>(m_lists); }
    template <class T> const std::vector<T>& Get() const { return std::get<std::vector<T>>(m_lists); }
    void Clear() { (Get<Kinds>().clear(), ...); }
    // Reads a child whose tag is the element of one of the kinds; false for
    // other tags. unlessPresent drops a template whose ID is already listed.
    bool Read(const DexmlNode& child, bool unlessPresent) {
        return (ReadOne<Kinds>(child, unlessPresent) || ...);
    }

private:
    template <class T> bool ReadOne(const DexmlNode& child, bool unlessPresent) {
        if (child.Name() != T::kElement)
            return false;
        const T object = LoadTemplateObject<T>(child);
        std::vector<T>& list = Get<T>();
        for (const T& held : list)
            if (unlessPresent && held.HasSameIdentity(object))
                return true;
        list.push_back(object);
        return true;
    }

    std::tuple<std::vector<Kinds>...> m_lists;
};

// The frame every network kind reads with: owner, name, then each child
// either by the kind itself or through the element factory.
class CZoltDexmlNetCategory : public CZoltDexmlCategory {
public:
    ~CZoltDexmlNetCategory() override;
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    // The kind's own lists, then the children.
    void Clear() override;

protected:
    // True when the kind took the child; the others go to the factory.
    virtual bool ReadOwnChild(const DexmlNode&) { return false; }
    virtual void ClearOwn() {}
    // A child made by the factory and added under its name (dropped when the name is taken).
    void AddFactoryChild(const DexmlNode& child);
};

// A category with the three file lists of a feature: the files that must be
// installed, the files generation copies and the scripts it runs.
class CZoltDexmlFilesCategory : public CZoltDexmlNetCategory {
public:
    // Installed: the Install list is not empty and every file in it exists.
    bool IsAvailable() const { return AllFilesExist(m_install, false, *this); }
    const FileNames& GetInstall() const { return m_install; }
    const FileNames& GetCopyFiles() const { return m_copyFiles; }
    const FileNames& GetScriptFiles() const { return m_scriptFiles; }

protected:
    bool ReadOwnChild(const DexmlNode& child) override;
    void ClearOwn() override;

private:
    FileNames m_install;
    FileNames m_copyFiles;
    FileNames m_scriptFiles;
};

using Kernel::Standard::CZoltAlarmHandler;
using Kernel::Standard::CZoltCyclicHandler;
using Kernel::Standard::CZoltDataQueue;
using Kernel::Standard::CZoltDev;
using Kernel::Standard::CZoltEventFlag;
using Kernel::Standard::CZoltExc;
using Kernel::Standard::CZoltFixedMemPool;
using Kernel::Standard::CZoltIntHandler;
using Kernel::Standard::CZoltIsr;
using Kernel::Standard::CZoltMailbox;
using Kernel::Standard::CZoltMessageBuffer;
using Kernel::Standard::CZoltMutex;
using Kernel::Standard::CZoltOverrunHandler;
using Kernel::Standard::CZoltRendezvous;
using Kernel::Standard::CZoltSemaphore;
using Kernel::Standard::CZoltTask;
using Kernel::Standard::CZoltVariableMemPool;
using Lirra::Standard::CZoltSocket;

// `General` of the stack description: the stack's own kernel objects.
class CZoltDexmlNetGeneral : public CZoltDexmlNetCategory {
public:
    using Templates = CZoltTemplateLists<CZoltTask, CZoltSemaphore, CZoltFixedMemPool>;
    const Templates& GetTemplates() const { return m_templates; }

protected:
    bool ReadOwnChild(const DexmlNode& child) override;
    void ClearOwn() override;

private:
    Templates m_templates;
};

class CZoltDexmlNetApp;

// A category keeping its elements of one kind in document order as well as by name.
template <class Item> class CZoltDexmlNetList : public CZoltDexmlNetCategory {
public:
    const std::vector<Item*>& GetItems() const { return m_items; }

protected:
    // Only `Category` children, each an Item; every other tag is skipped.
    bool ReadOwnChild(const DexmlNode& child) override {
        if (child.Name() == "Category") {
            Item* item = new Item;
            item->Read(child, this);
            if (AddNamedChild(item))
                m_items.push_back(item);
            else
                delete item;
        }
        return true;
    }
    void ClearOwn() override { m_items.clear(); }

private:
    std::vector<Item*> m_items; // owned as children
};

// `NetApplication`: the applications in document order.
class CZoltDexmlNetAppList : public CZoltDexmlNetList<CZoltDexmlNetApp> {
public:
    // The grandchild sub of the child name when sub is given and there,
    // else the child name; null when it is missing or no application.
    CZoltDexmlNetApp* FindNetApp(const std::string& sub, const std::string& name) const;
};

// `IPv4`, `IPv6`: sockets, files, and the applications of that IP version.
class CZoltDexmlIPVer : public CZoltDexmlNetCategory {
public:
    const std::vector<CZoltSocket>& GetSockets() const { return m_sockets; }
    const FileNames& GetInstall() const { return m_install; }
    const FileNames& GetCopyFiles() const { return m_copyFiles; }
    // The child `NetApplication`, or null.
    CZoltDexmlNetAppList* GetNetAppList() const;

protected:
    bool ReadOwnChild(const DexmlNode& child) override;
    void ClearOwn() override;

private:
    std::vector<CZoltSocket> m_sockets;
    FileNames m_install;
    FileNames m_copyFiles;
};

// One network application (or one core of it).
class CZoltDexmlNetApp : public CZoltDexmlFilesCategory {
public:
    using Templates =
        CZoltTemplateLists<CZoltTask, CZoltMailbox, CZoltFixedMemPool, CZoltEventFlag, CZoltIsr,
                           CZoltSemaphore, CZoltDataQueue, CZoltMutex, CZoltMessageBuffer, CZoltRendezvous,
                           CZoltVariableMemPool, CZoltCyclicHandler, CZoltAlarmHandler, CZoltOverrunHandler,
                           CZoltIntHandler, CZoltDev, CZoltExc>;

    ~CZoltDexmlNetApp() override;

    // The SampleFiles list is not empty and every file in it exists.
    bool HasSampleFiles() const { return AllFilesExist(m_sampleFiles, false, *this); }

    const std::vector<CZoltSocket>& GetSockets() const { return m_sockets; }
    const Templates& GetTemplates() const { return m_templates; }
    const FileNames& GetExtCopyFiles() const { return m_extCopyFiles; }
    const FileNames& GetSampleFiles() const { return m_sampleFiles; }
    const CZoltDexmlSourceGenList& GetSourceGenList() const { return m_sourceGen; }

protected:
    bool ReadOwnChild(const DexmlNode& child) override;
    void ClearOwn() override;

private:
    std::vector<CZoltSocket> m_sockets;
    Templates m_templates;
    FileNames m_extCopyFiles;
    FileNames m_sampleFiles;
    CZoltDexmlSourceGenList m_sourceGen;
};

// One stack version, named by its number.
class CZoltDexmlVersion : public CZoltDexmlFilesCategory {
public:
    // The name as a number: hexadecimal after "0x", else its leading decimal digits.
    unsigned GetVersionNumber() const;
    const std::vector<CZoltSemaphore>& GetSemaphores() const { return m_semaphores; }

protected:
    bool ReadOwnChild(const DexmlNode& child) override;
    void ClearOwn() override;

private:
    std::vector<CZoltSemaphore> m_semaphores;
};

class CZoltDexmlVersionList : public CZoltDexmlNetList<CZoltDexmlVersion> {};

// One extra socket kind (such as "RAW").
class CZoltDexmlSocket : public CZoltDexmlFilesCategory {};

class CZoltDexmlSocketList : public CZoltDexmlNetList<CZoltDexmlSocket> {};

// A feature that only installs files: `Forwarding`, `IGMPv3`.
class CZoltDexmlInstallCategory : public CZoltDexmlNetCategory {
public:
    const FileNames& GetInstall() const { return m_install; }

protected:
    bool ReadOwnChild(const DexmlNode& child) override;
    void ClearOwn() override { m_install.clear(); }

private:
    FileNames m_install;
};

class CZoltDexmlForwarding : public CZoltDexmlInstallCategory {};
class CZoltDexmlIGMPv3 : public CZoltDexmlInstallCategory {};

// One PPP version of the PPP description.
class CZoltDexmlPPP : public CZoltDexmlNetCategory {
public:
    using Templates = CZoltTemplateLists<CZoltTask, CZoltSemaphore, CZoltEventFlag, CZoltMailbox>;

    // Unlike the other kinds, an empty Install list counts as installed.
    bool IsAvailable() const { return AllFilesExist(m_install, true, *this); }
    const Templates& GetTemplates() const { return m_templates; }
    const CPU::CZoltDeviceDriver& GetDriver() const { return m_driver; }
    const FileNames& GetInstall() const { return m_install; }

protected:
    bool ReadOwnChild(const DexmlNode& child) override;
    void ClearOwn() override;

private:
    Templates m_templates;
    CPU::CZoltDeviceDriver m_driver;
    FileNames m_install;
};

// One target board of the PPP driver; the name "-" serves every target
// without an entry of its own.
struct PppTargetRecord {
    std::string name;
    std::string initProject;
    ZoltFileList copyFiles;
};

// `PPP_DRIVER`: the target boards of the PPP driver.
class CZoltDexmlPPP_Target : public CZoltDexmlNetCategory {
public:
    // Reads the targets and other elements of the child `Driver`.
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    // The target of that name, else the one named "-", else an empty record with the name.
    PppTargetRecord FindTarget(const std::string& name) const;
    static void ReadTarget(const DexmlNode& node, PppTargetRecord& target);
    const std::vector<PppTargetRecord>& GetTargets() const { return m_targets; }

protected:
    void ClearOwn() override { m_targets.clear(); }

private:
    std::vector<PppTargetRecord> m_targets;
};

// `SSL` of the SSL description.
class CZoltDexmlSSL : public CZoltDexmlNetCategory {
public:
    using Templates = CZoltTemplateLists<CZoltSemaphore, CZoltFixedMemPool>;
    const FileNames& GetInstall() const { return m_install; }
    const Templates& GetTemplates() const { return m_templates; }

protected:
    bool ReadOwnChild(const DexmlNode& child) override;
    void ClearOwn() override;

private:
    FileNames m_install;
    Templates m_templates;
};

} // namespace DEXML
