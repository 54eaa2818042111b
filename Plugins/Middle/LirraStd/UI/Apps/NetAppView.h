#pragma once

// The view of the network applications: a sheet with one page per
// application the description offers and whose files are installed, made
// once by the factory of pages (in description order for a description of
// version 3.0 or later, else only the first six applications of the stack),
// loaded, saved and enabled with the stack's use flag as a whole. The pages
// reach the document through the calls the page tree hands the view, else
// through the view's own calls for its document.

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"

#include <memory>
#include <string>

class CAppDocumentCalls;
class CLirraStdDocument;

class CNetAppView : public GUI::CZoltpFormView {
public:
    CNetAppView();
    ~CNetAppView() override;

    // The document, and the calls for the pages when the context carries
    // them (LirraPageContext).
    void SetDocument(const void* context) override;

    bool HasData() const override;
    void OnSaved() override;
    void OnLoaded() override;
    void UpdateControlStates() override;
    // The sheet over its frame, once.
    void InitialSetup() override;

    // The pages, once.
    void CreatePages();
    // The page of an application name (exact comparison) for the document,
    // reaching it through calls; null for a name without a page class.
    static std::unique_ptr<GUI::CZoltpPropertyPage>
    CreatePage(const std::string& name, CLirraStdDocument& document, CAppDocumentCalls& calls);

    GUI::CZoltpSheetHost& Sheet() { return m_sheet; }

private:
    GUI::ZoltpBindingTable Rows();

    CAppDocumentCalls* m_calls = nullptr;
    std::unique_ptr<CAppDocumentCalls> m_ownCalls;
    GUI::CZoltpSheetHost m_sheet;
    bool m_pagesMade = false;
};
