#pragma once

#include "PluginFramework/ZoltpPluginApi.h"

#include <string>

namespace GUI {

// One page of a plug-in's navigation tree as the page requests see it.
struct ZoltpPageEntry {
    HWND view = nullptr; // null when the entry has no view
    std::string caption;
    int image = 0;
    int selectedImage = 0;
    int parentIndex = -1;
};

// What the page requests need of a plug-in's form manager. The window
// system's form manager implements it; until a plug-in has one, its pages
// count 0.
class IZoltpFormManager {
public:
    virtual ~IZoltpFormManager() = default;

    virtual unsigned GetPageCount() const = 0;
    // False when index is outside the list.
    virtual bool GetPageEntry(unsigned index, ZoltpPageEntry& entry) const = 0;
    // The same without making a view that is made only when the page is
    // first shown (its view is null until then).
    virtual bool DescribePage(unsigned index, ZoltpPageEntry& entry) const {
        return GetPageEntry(index, entry);
    }
    // Shows page index; an index outside the list changes nothing.
    virtual void ActivateForm(unsigned index) = 0;
    // The current page's SaveData when its view exists, is enabled and is a form view.
    virtual bool CommitCurrentPage() = 0;
    // Parks and hides the frame's active view, when there is one.
    virtual void HideActiveView() = 0;
    // The page view's command routing; false when index is outside the list.
    virtual bool RouteCommand(unsigned index, const ZoltpCommandRoute& route, int& result) = 0;
    virtual void DestroyAllForms() = 0;
};

} // namespace GUI
