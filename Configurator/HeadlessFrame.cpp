#include "Configurator/HeadlessFrame.h"

CHeadlessFrame::CHeadlessFrame(CPluginManager& plugins)
    : m_handler(plugins, &m_pane), m_window([this](UINT message, WPARAM wParam, LPARAM lParam) {
          bool handled = false;
          return m_handler.OnMessage(message, wParam, lParam, handled);
      }) {}
