#pragma once

// The options dialog: the user-interface language and the source-generation
// behaviour, edited in the options tree when the user presses OK.

#include "Common/Gui/TalMaskedEdit.h"
#include "Configurator/Configuration.h"
#include "Configurator/DialogBinding.h"
#include "Configurator/TreePropertySheet.h"

#include <string>
#include <vector>

// Base of the options pages: OK saves the page's controls into the options.
class COptionPage : public CPropertyPage {
public:
    COptionPage(UINT templateId, UINT captionId, CConfiguration* options);
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
    void OnOK() override;

protected:
    CConfiguration* m_options;
};

class COptionI18N : public COptionPage {
public:
    // The language libraries are looked for beside programPath.
    COptionI18N(CConfiguration* options, std::string programPath);

    BOOL OnInitDialog() override;
    void LoadData() override;
    void SaveData() override;

private:
    void FillLanguageList();
    std::string m_programPath;
};

// The masked edit of the backup extension, taking at most m_limit typed
// characters. The edit's own limit would cut a longer value read from the
// options file, which is shown whole and kept unless edited.
class CExtensionEdit : public CTalMaskedEdit {
public:
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    int m_limit = 0; // 0: none
};

class COptionSourceGenGeneral : public COptionPage {
public:
    explicit COptionSourceGenGeneral(CConfiguration* options);

    BOOL OnInitDialog() override;
    void LoadData() override;
    void SaveData() override;

private:
    std::vector<DialogBinding> Bindings() const;
    CExtensionEdit m_extension;
};

class CToolsOptions : public CTreePropertySheet {
public:
    CToolsOptions(CConfiguration* options, CWnd* parent, const std::string& programPath);

    COptionI18N m_i18n;
    COptionSourceGenGeneral m_sourceGen;
};

// The language ids of the UI-language libraries "<stem>.<id>.so" beside the
// program "<folder>/<stem>[.<ext>]", in folder order; a name whose last part
// is no number gives 0.
std::vector<LANGID> FindLanguageLibraries(const std::string& programPath);
// The name of a language in that language (in the current UI language where
// code page 932 cannot hold it); empty when unknown.
std::string GetLanguageDisplayName(LANGID language);

// The options command: the dialog on the options tree, modal; on OK the
// options file is saved to settingsPath (a failure is shown by the save).
// True when it ended with OK. programPath: the running program when empty.
bool RunOptionsDialog(CConfiguration* options, const std::string& settingsPath, CWnd* parent = nullptr,
                      const std::string& programPath = std::string());
