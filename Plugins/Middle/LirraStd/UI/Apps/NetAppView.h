#pragma once

// The view of the network applications: a sheet with one page per
// application the description offers and whose files are installed, made
// once by the factory of pages (in description order for a description of
// version 3.0 or later, else only the first six applications of the stack),
// loaded, saved and enabled with the stack's use flag as a whole.

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"

#include <memory>
#include <string>

class CLirraStdDocument;

class CNetAppView : public GUI::CZoltpFormView {
public:
    CNetAppView();
    ~CNetAppView() override;

    bool HasData() const override;
    void OnSaved() override;
    void OnLoaded() override;
    void UpdateControlStates() override;
    // The sheet over its frame, once.
    void InitialSetup() override;

    // The pages, once.
    void CreatePages();
    // The page of an application name (exact comparison) for the document;
    // null for a name without a page class.
    static std::unique_ptr<GUI::CZoltpPropertyPage> CreatePage(const std::string& name,
                                                               CLirraStdDocument& document);

    GUI::CZoltpSheetHost& Sheet() { return m_sheet; }

private:
    GUI::ZoltpBindingTable Rows();

    GUI::CZoltpSheetHost m_sheet;
    bool m_pagesMade = false;
};
