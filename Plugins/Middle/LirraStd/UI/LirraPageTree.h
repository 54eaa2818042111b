#pragma once

// The stack's pages of the navigation tree, in the order the host shows
// them: Lirra全般, SSL (where installed), IPアドレス取得, 転送機能 (where installed).

class CAppDocumentCalls;
class CZoltpDocument;

namespace GUI {
class CZoltpFormManager;
} // namespace GUI

// What every view of the tree is made with: the document first, as every
// view reads it; the application view also takes the calls its pages reach
// the document through (null: its own for the document).
struct LirraPageContext {
    CZoltpDocument* document;
    int index;
    CAppDocumentCalls* calls;
};

// Adds the views to the form manager; false when one cannot be made. The
// application pages reach the document through calls (null: through the
// application view's own for the document).
bool LirraCreatePages(GUI::CZoltpFormManager& forms, CZoltpDocument* document,
                      CAppDocumentCalls* calls = nullptr);
