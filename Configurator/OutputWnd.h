#pragma once

#include "Configurator/IOutputPane.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Frame.h"

// The edit of the output pane's tab: the whole log is its text. It can be
// typed into; nothing reads that back.
class COutputList : public CEdit {
public:
    COutputList();
    ~COutputList() override;

    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    // The right button opens the pop-up; the context-menu message only
    // gives the focus (no menu of the edit's own).
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnSetFocus(CWnd* oldWnd) override;

    // The pop-up's commands.
    void OnEditCopy();
    void OnEditClear();
};

// The docking pane at the bottom of the frame with the log of the host and
// every plug-in. The object lives as long as the frame; its window only
// while a project is open.
class COutputWnd : public CDockPane, public IOutputPane {
public:
    COutputWnd();
    ~COutputWnd() override;

    // The pane window with its tab and edit, docked at the bottom.
    BOOL Create(CFrameWnd* frame);

    bool HasWindow() const override;
    // The text becomes the log's last line (see COutputWnd.cpp for the one
    // exception kept from the original log).
    void AppendLine(const std::string& text) override;
    void Clear() override;

    COutputList& List() { return m_wndOutputList; }
    CTabCtrl& Tabs() { return m_wndTabs; }

    void OnSize(UINT type, int cx, int cy) override;
    // The tab images go with the window.
    void PostNcDestroy() override;

private:
    CTabCtrl m_wndTabs;
    COutputList m_wndOutputList;
    CImageList m_images;
};
