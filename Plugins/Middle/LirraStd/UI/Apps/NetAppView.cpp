/*
 * Hosts the network application pages in one sheet and forwards loading, saving and enabling to
 * it. SetDocument has to come before the pages are made, because CreatePages takes the document
 * and the calls object at that moment and hands both to the pages. Rows makes the pages itself,
 * since the frame is measured from their templates.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/NetAppView.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppDocumentCalls.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraPageTree.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

using namespace GUI;

CNetAppView::CNetAppView()
    : CZoltpFormView(
          {IDD_APP_VIEW, 0, ZoltpFormKind::View}, [this] { return Rows(); }, [] { return nullptr; },
          ZoltpElementLookup()) {}

CNetAppView::~CNetAppView() = default;

void CNetAppView::SetDocument(const void* context) {
    CZoltpFormView::SetDocument(context);
    // Calls taken from the context are borrowed, not owned. Null makes CreatePages build the
    // view's own.
    m_calls = context ? static_cast<const LirraPageContext*>(context)->calls : nullptr;
}

ZoltpBindingTable CNetAppView::Rows() {
    CreatePages();
    const SIZE frame = ZoltpSheetFrameSize(m_sheet.PageTemplates());
    return {FrameRow(IDC_APP_SHEET_FRAME, short(frame.cx), short(frame.cy))};
}

void CNetAppView::CreatePages() {
    if (m_pagesMade)
        return;
    // Set ahead of the early returns, so the attempt is made once: a first call without a document
    // or application list leaves the sheet without pages.
    m_pagesMade = true;
    CLirraStdDocument* document = LirraDocumentOf(*this);
    const DEXML::CZoltDexmlNetAppList* list = document ? document->GetLirraSettings().GetNetAppList() : nullptr;
    if (!list)
        return;
    if (!m_calls) {
        m_ownCalls = std::make_unique<CAppDocumentCalls>(document);
        m_calls = m_ownCalls.get();
    }
    auto add = [this, document](const DEXML::CZoltDexmlNetApp* element) {
        if (element && element->IsAvailable())
            if (std::unique_ptr<CZoltpPropertyPage> page =
                    CreatePage(element->GetName(), *document, *m_calls))
                m_sheet.AddPage(std::move(page));
    };
    // Version 300 takes the description's order; 299 looks up the fixed names below, and their
    // order becomes the tab order.
    if (LirraRuleVersion(document) >= 300) {
        for (const DEXML::CZoltDexmlNetApp* element : list->GetItems())
            add(element);
        return;
    }
    for (const char* name : {"DHCPClient", "DNSc", "HTTPd", "SNTPc", "Ping", "BOOTPc"})
        add(list->FindNetApp("", name));
}

void CNetAppView::InitialSetup() {
    m_sheet.Create(this, IDC_APP_SHEET_FRAME, true);
}

bool CNetAppView::HasData() const {
    return LirraDocumentOf(*this) != nullptr;
}

void CNetAppView::OnSaved() {
    m_sheet.SaveData();
}

void CNetAppView::OnLoaded() {
    m_sheet.LoadData();
}

void CNetAppView::UpdateControlStates() {
    const CLirraStdDocument* document = LirraDocumentOf(*this);
    m_sheet.SetEnable(document && document->GetLirraConfigs().use);
}
