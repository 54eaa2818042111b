#pragma once

// The RZ/A2 pages in the CPU plug-in's navigation tree, all at the top
// level: one page per core of the chip description, the clock, the OS timer,
// the GPIO ports, one page per UART channel and one per Ethernet channel.

#include <string>
#include <vector>

class CZoltpDocument;
class CRZASettings;

namespace GUI {
class CZoltpFormManager;
struct ZoltpViewClass;
} // namespace GUI

struct RZAPageEntry {
    const GUI::ZoltpViewClass* viewClass;
    std::string caption;
    int index; // the core or channel the page edits
    int image;
};

// The pages the description calls for, in tree order, with their captions
// from the plug-in's current resources. Without a description only the
// clock, timer and GPIO pages.
std::vector<RZAPageEntry> RZAPageList(const CRZASettings* description);

// Creates the pages in the form manager's frame. A failure of the window
// system while they are made is shown in an error box and ends it: false,
// the pages made before stay.
bool RZACreatePages(GUI::CZoltpFormManager& forms, CZoltpDocument* document,
                    const std::vector<RZAPageEntry>& pages);
