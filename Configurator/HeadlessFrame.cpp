/*
 * Takes the plug-ins' messages in a run without a screen, counts the file results among the log
 * lines and passes each message on to the handler, which writes to the pane in memory.
 */
#include "Configurator/HeadlessFrame.h"

CHeadlessFrame::CHeadlessFrame(CPluginManager& plugins)
    : m_handler(plugins, &m_pane), m_window([this](UINT message, WPARAM wParam, LPARAM lParam) {
          // Counting does not use the message up; the handler still gets it.
          if (message == UM_OUTPUT_TEXT)
              CountFile(reinterpret_cast<const ZoltpLogMessage*>(lParam));
          bool handled = false;
          return m_handler.OnMessage(message, wParam, lParam, handled);
      }) {}

void CHeadlessFrame::CountFile(const ZoltpLogMessage* message) {
    if (!message)
        return;
    if (message->file == ZOLTP_FILE_WRITTEN)
        ++m_filesWritten;
    else if (message->file == ZOLTP_FILE_FAILED)
        ++m_filesFailed;
}
