/*
 * Shows a given text in a read-only, scrollable dialog. Its single row copies m_text into the edit
 * and has no save function, and the model and element callbacks return null, as no project data
 * stands behind it.
 */
#include "Plugins/Middle/LirraStd/UI/Ssl/CertificateViewer.h"

#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

CCertificateViewer::CCertificateViewer(std::string text, CWnd* parent)
    : CZoltpDialog(
          {IDD_SSL_VIEWER, IDS_SSL_VIEWER, ZoltpFormKind::Dialog, 0, 0},
          {
              CustomRow(
                  IDC_SSL_VIEWER_TEXT,
                  [this](CZoltpPageEngine& engine, const void*) {
                      // The base class is constructed before m_text, so this may run only once the
                      // constructor is done.
                      if (CWnd* edit = engine.Page()->GetDlgItem(IDC_SSL_VIEWER_TEXT))
                          edit->SetWindowText(m_text);
                  },
                  nullptr)
                  .As(Platform::Ctl::Edit)
                  .Style(WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_HSCROLL)
                  .At(7, 7, 400, 250),
          },
          [] { return static_cast<void*>(nullptr); },
          [](const ZoltpBinding&) { return static_cast<DEXML::CZoltDexmlElement*>(nullptr); }, parent),
      m_text(std::move(text)) {}
