#pragma once

// The kernel's pages in its navigation tree: the system view, and below it
// one list page per object kind.

class CZoltpDocument;

namespace GUI {
class CZoltpFormManager;
}

// Creates the pages in the form manager's frame, in tree order, with their
// captions and images; false when a page could not be made (the pages made
// before it stay).
bool KernelStdCreatePages(GUI::CZoltpFormManager& forms, CZoltpDocument* document);
