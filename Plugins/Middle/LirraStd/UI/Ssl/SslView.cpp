#include "Plugins/Middle/LirraStd/UI/Ssl/SslView.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"

using namespace GUI;

namespace {

void* Configs() {
    return LirraConfigs();
}

} // namespace

CSslView::CSslView()
    : CZoltpFormView(
          {IDD_SSL_VIEW, 0, ZoltpFormKind::View},
          [this] {
              // At the place of the original design, as large as the pages need.
              const SIZE frame = ZoltpSheetFrameSize(m_sheet.PageTemplates());
              return ZoltpBindingTable{FrameRow(IDC_SSL_FRAME, short(frame.cx), short(frame.cy))
                                           .At(14, 14, short(frame.cx), short(frame.cy))};
          },
          &Configs, [](const ZoltpBinding&) { return static_cast<DEXML::CZoltDexmlElement*>(nullptr); }) {
    m_sheet.AddPage(&m_general);
    m_sheet.AddPage(&m_root);
    m_sheet.AddPage(&m_client);
}

CSslView::~CSslView() = default;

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
    const CLirraConfigs* configs = LirraConfigs();
    m_sheet.SetEnable(configs && configs->use);
}
