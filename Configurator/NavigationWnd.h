#pragma once

#include "Common/Gui/TalTreeCtrl.h"
#include "Configurator/ZoltNotify.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Frame.h"

#include <memory>
#include <string>

class CPluginBase;

// The navigation pane of one loaded plug-in: its pages as a tree. The
// plug-in owns the pages; the pane asks for the list once and tells the
// plug-in which page to show. Before the selection moves, its listeners
// (the frame) have every plug-in commit the page being edited.
class CNavigationWnd : public CDockPane, public CZoltNotifySubject {
public:
    static constexpr UINT kTreeId = 4;

    explicit CNavigationWnd(CPluginBase* plugin);
    ~CNavigationWnd() override;

    // The pane window, captioned with the plug-in's display name, docked on
    // the left, with its tree filled.
    BOOL Create(CFrameWnd* frame, UINT id);
    // What the pane's tab shows of a caption (code page 932): the name
    // before a remark in parentheses; the whole caption has none.
    static std::string TabCaption(const std::string& caption);

    // Rebuilds the tree from the plug-in's page requests.
    void FillTree();
    // REQ_SELECT_PAGE to the pane's plug-in.
    void SelectPage(unsigned page);
    void AdjustLayout();

    CPluginBase* GetPlugin() const { return m_plugin; }
    CTalTreeCtrl& Tree() { return m_wndTree; }
    // The tree's images; null when the plug-in gives no bitmap.
    CImageList* Images() const { return m_images.get(); }
    // The page of the tree's selected item; 0 when none is selected.
    unsigned SelectedPage() const;

    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWnd) override;
    // The object deletes itself once its window is gone.
    void PostNcDestroy() override;

private:
    CPluginBase* m_plugin;  // not owned
    CTalTreeCtrl m_wndTree; // a double click expands and collapses as usual
    std::unique_ptr<CImageList> m_images;
};
