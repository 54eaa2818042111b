#pragma once

#include "PluginFramework/IZoltpFormManager.h"
#include "PluginFramework/ZoltErrors.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpPluginBase.h"

#include "Common/TalFileVersion.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <memory>
#include <string>

namespace GUI {
class CZoltpFormManager;
}

// The chip a project names (its CPU section's chip): vendor, name and target;
// a null text is skipped, a missing one read as "".
void ZoltpReadProjectChip(const boost::property_tree::ptree& project, std::string* vendor, std::string* name,
                          std::string* target);
// The same from a project file; false, with the texts as they were and the
// reader's message in errors, when its CPU section cannot be read.
bool ZoltpReadProjectChip(const char* projectFile, std::string* vendor, std::string* name,
                          std::string* target, ZoltErrors& errors);

// The one place a plug-in shows what its readers and writers returned: each
// text as one error to acknowledge, reported into messages in order (the
// process's sink shows a box, or an "Error: " line without a window); the
// list is emptied.
void ZoltpShowErrors(ZoltErrors& errors, Platform::MessageSink& messages);

// What the plug-in object of every product shares, whatever its kind: the
// host's start record and the project's chip, the language library, the
// version texts, the plug-in file, the pages, and the table operations that
// every product answers alike. Kind is CZoltpKernelPlugin, CZoltpCpuPlugin
// or CZoltpMiddlePlugin.
template <class Kind> class CZoltpProductPlugin : public Kind, public CZoltpApp {
public:
    // The module's own pictures and texts a product names.
    struct ResourceIds {
        int icon;
        int bitmap;
        UINT pluginFileError; // "Error: File %s\nMessage: %s"
        HMODULE (*registerResources)();
        // The caption of the plug-in, a string of the module; 0 when the
        // product makes its own (GetPluginName).
        UINT pluginName = 0;
    };

    ~CZoltpProductPlugin() override;

    // Keeps the host and chip records, registers the module's resources,
    // loads the language library (once), reads the version block and the
    // plug-in file (a warning into the object's message sink when it cannot
    // be read); 0.
    int Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) override;
    // Destroys the pages, frees the language library and deletes the object.
    void Finish() override;

    int GetApiLevel() override { return ZOLTP_API_LEVEL; }
    ZoltpPluginInfo* GetPluginInfo(ZoltpPluginInfo* info) override;
    int GetIconResourceId() override { return m_ids.icon; }
    int GetBitmapResourceId() override { return m_ids.bitmap; }
    HICON GetIcon() override;
    HBITMAP GetBitmap() override;
    void Reserved7(int) override {}
    bool SaveProject(const char* path) override;
    bool Validate() override;
    bool Reserved15(int arg) override;
    // Nothing of a product's own is backed up.
    int BackupSource(const char*, const char*) override { return 0; }
    // Reset, the description of the plug-in file, the initial project when
    // given (its result does not matter), the pages; 0.
    int NewProject(const char* initialProjectFile) override;
    // The document's generation: 0, or -1 when a file failed (the lines say
    // which) or there is no document.
    int GenerateSource(const char* outputDir, const char* compilerName) override;
    // The document's resource files; 0 whatever they became.
    int OutputResource(const char* outputDir) override;

    virtual void CreateDocument() = 0;
    virtual void DeleteDocument() = 0;
    // The caption of the plug-in in the host: the module's string
    // ResourceIds::pluginName, kept in the object; null when it is missing.
    virtual const char* GetPluginName();
    virtual bool CreateForms() = 0;

    // Whether Start has run.
    bool IsStarted() const { return m_started; }

    const std::string& GetVendor() const { return m_vendor; }
    const std::string& GetChipName() const { return m_chipName; }
    const std::string& GetTarget() const { return m_target; }

    // The navigation pane's pages, owned by the object; none until given.
    void SetFormManager(std::unique_ptr<GUI::IZoltpFormManager> forms) { m_forms = std::move(forms); }
    // A new, empty set of pages over the host's frame in place of the
    // object's; null (and the old set kept) without a frame.
    GUI::CZoltpFormManager* NewFormManager();
    GUI::IZoltpFormManager* GetFormManager() const { return m_forms.get(); }

protected:
    explicit CZoltpProductPlugin(const ResourceIds& ids);

    // Start's step for the chip record: its three texts (null ones empty);
    // without a record the texts stay as they are.
    virtual void KeepChipInfo(const ZoltpChipInfo* chip);

    const ResourceIds m_ids;
    bool m_started = false;
    std::string m_guid;
    // The caption GetPluginName hands out.
    std::string m_displayName;
    std::unique_ptr<GUI::IZoltpFormManager> m_forms;
    // Display name, product name, file version, file description, legal text:
    // what GetPluginInfo hands out, pointing into strings of this object.
    const char* m_info[5];
    CTalFileVersion m_version;
    std::string m_vendor;
    std::string m_chipName;
    std::string m_target;
};

extern template class CZoltpProductPlugin<CZoltpKernelPlugin>;
extern template class CZoltpProductPlugin<CZoltpCpuPlugin>;
extern template class CZoltpProductPlugin<CZoltpMiddlePlugin>;
