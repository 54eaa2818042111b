/*
 * Hosts three certificate and settings tabs in one sheet and passes loading, saving and enabling
 * on to it. The constructor hands the form view callbacks: the first makes the tabs and measures
 * them for the frame row, another looks up the document's configuration. The tabs have to be in
 * m_sheet by the time InitialSetup creates it on the frame control.
 */
#include "Plugins/Middle/LirraStd/UI/Ssl/SslView.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"

using namespace GUI;

CSslView::CSslView()
    : CZoltpFormView(
          {IDD_SSL_VIEW, 0, ZoltpFormKind::View},
          [this] {
              // Runs before the measuring below, since the frame size is taken from the templates
              // of the pages already added.
              MakePages();
              // At the place of the original design, as large as the pages need.
              const SIZE frame = ZoltpSheetFrameSize(m_sheet.PageTemplates());
              return ZoltpBindingTable{FrameRow(IDC_SSL_FRAME, short(frame.cx), short(frame.cy))
                                           .At(14, 14, short(frame.cx), short(frame.cy))};
          },
          [this]() -> void* {
              CLirraStdDocument* document = LirraDocumentOf(*this);
              return document ? &document->GetLirraConfigs() : nullptr;
          },
          [](const ZoltpBinding&) { return static_cast<DEXML::CZoltDexmlElement*>(nullptr); }) {}

CSslView::~CSslView() = default;

void CSslView::MakePages() {
    CLirraStdDocument* document = LirraDocumentOf(*this);
    // Keeps a repeated call from adding the pages twice; without a document nothing is made, so a
    // later call can still do it.
    if (m_general || !document)
        return;
    m_general = std::make_unique<CPageSslGeneral>(*document);
    m_root = std::make_unique<CPageSslRootCertificate>(*document);
    m_client = std::make_unique<CPageSslClientCertificate>(*document);
    m_sheet.AddPage(m_general.get());
    m_sheet.AddPage(m_root.get());
    m_sheet.AddPage(m_client.get());
}

void CSslView::InitialSetup() {
    m_sheet.Create(this, IDC_SSL_FRAME, true);
}

void CSslView::OnSaved() {
    m_sheet.SaveData();
}

void CSslView::OnLoaded() {
    m_sheet.LoadData();
}

void CSslView::UpdateControlStates() {
    const CLirraStdDocument* document = LirraDocumentOf(*this);
    m_sheet.SetEnable(document && document->GetLirraConfigs().use);
}
