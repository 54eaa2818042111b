#pragma once

// The stack's pages of the navigation tree, in the order the host shows
// them: Lirra全般, SSL (where installed), IPアドレス取得, 転送機能 (where installed).

class CZoltpDocument;

namespace GUI {
class CZoltpFormManager;
} // namespace GUI

// Adds the views to the form manager; false when one cannot be made.
bool LirraCreatePages(GUI::CZoltpFormManager& forms, CZoltpDocument* document);
