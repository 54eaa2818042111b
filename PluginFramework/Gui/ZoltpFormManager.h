#pragma once

// A plug-in's pages in the host frame: listed in order with their view
// classes, one shown at a time in the frame's view area, all destroyed when
// the plug-in finishes. A page added with AddPage gets its view the first
// time it is shown (or its entry is asked for), so a project opens without
// building pages nobody looks at; AddForm builds the view at once. The page being shown carries the frame's
// main pane identifier 0xE900; the others are parked under 59649 + their index.
//
// The frame's active view is the frame's child carrying 0xE900 (so a view of
// another plug-in is seen too); the frame lays its view area out again when
// it receives WM_SIZE.

#include "PluginFramework/IZoltpFormManager.h"

#include <memory>
#include <string>
#include <vector>

class CWnd;

namespace GUI {

class CZoltpFormView;
struct ZoltpViewClass;

constexpr UINT kZoltpActivePaneId = 0xE900;  // AFX_IDW_PANE_FIRST
constexpr UINT kZoltpParkedPaneBase = 59649; // + the page's index

class CZoltpFormManager : public IZoltpFormManager {
public:
    struct PageEntry {
        CZoltpFormView* view = nullptr;
        std::string caption;
        int image = 0;
        int selectedImage = 0;
        int parentIndex = -1;
        // A page whose view is still to be made: its class and a copy of
        // the creation context.
        const ZoltpViewClass* viewClass = nullptr;
        std::shared_ptr<const void> context;
    };

    CZoltpFormManager();
    ~CZoltpFormManager() override;
    CZoltpFormManager(const CZoltpFormManager&) = delete;
    CZoltpFormManager& operator=(const CZoltpFormManager&) = delete;

    // The host's main frame; set before the pages are created.
    void SetFrame(CWnd* frame) { m_pFrame = frame; }
    void SetFrame(HWND frame);

    // Creates a view of viewClass in the frame, hands it context ({document,
    // null}), runs its OnInitialUpdate, hides it and appends its entry;
    // null when the class or its window cannot be made.
    CZoltpFormView* AddForm(const ZoltpViewClass* viewClass, const void* context, const char* caption);
    // Appends a page whose view is made as AddForm makes it (in the
    // plug-in's resources, with a copy of context) when it is first needed.
    template <class Context>
    PageEntry& AddPage(const ZoltpViewClass* viewClass, const Context& context, const char* caption) {
        return AddPageOf(viewClass, std::make_shared<const Context>(context), caption);
    }
    void ActivateForm(unsigned index) override;
    // Erases the view's first entry; later entries move up.
    void RemoveForm(CZoltpFormView* view);
    void DestroyAllForms() override;

    unsigned GetPageCount() const override { return unsigned(m_pages.size()); }
    // The entry with its view, made now when it was still to be made.
    bool GetPageEntry(unsigned index, ZoltpPageEntry& entry) const override;
    // The entry with its view only when it is made already.
    bool DescribePage(unsigned index, ZoltpPageEntry& entry) const override;
    bool CommitCurrentPage() override;
    void HideActiveView() override;
    bool RouteCommand(unsigned index, const ZoltpCommandRoute& route, int& result) override;

    // The plug-in object sets images and parents after creating its pages.
    std::vector<PageEntry>& Pages() { return m_pages; }
    const std::vector<PageEntry>& Pages() const { return m_pages; }
    unsigned GetCurrentPage() const { return m_current; }
    // The frame's active view (its child carrying 0xE900), or null.
    CWnd* GetActiveView() const;

private:
    PageEntry& AddPageOf(const ZoltpViewClass* viewClass, std::shared_ptr<const void> context,
                         const char* caption);
    // A view of viewClass in the frame, set up and hidden; null when it
    // cannot be made.
    CZoltpFormView* CreateForm(const ZoltpViewClass* viewClass, const void* context);
    // The view of page index, made now when it is still to be made.
    CZoltpFormView* ViewOf(unsigned index);

    std::vector<PageEntry> m_pages;
    unsigned m_current = 0;
    CWnd* m_pFrame = nullptr;
};

} // namespace GUI
