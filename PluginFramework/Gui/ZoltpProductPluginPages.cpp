// The pages' side of the plug-in object: only libraries with windows link it.
#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpProductPlugin.h"

#include "Platform/Gui/Wnd.h"

template <class Kind> GUI::CZoltpFormManager* CZoltpProductPlugin<Kind>::NewFormManager() {
    CWnd* frame = CWnd::FromHandle(m_hostFrame);
    if (!frame)
        return nullptr;
    auto forms = std::make_unique<GUI::CZoltpFormManager>();
    forms->SetFrame(frame);
    // Taken before the move, which leaves forms empty; the caller only borrows the manager, whose
    // ownership goes to SetFormManager.
    GUI::CZoltpFormManager* pages = forms.get();
    SetFormManager(std::move(forms));
    return pages;
}

// The template's body is in this source file, so a further kind needs its own line here or its
// callers do not link.
template GUI::CZoltpFormManager* CZoltpProductPlugin<CZoltpKernelPlugin>::NewFormManager();
template GUI::CZoltpFormManager* CZoltpProductPlugin<CZoltpCpuPlugin>::NewFormManager();
template GUI::CZoltpFormManager* CZoltpProductPlugin<CZoltpMiddlePlugin>::NewFormManager();
