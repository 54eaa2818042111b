#pragma once

#include "PluginFramework/ZoltpPluginApi.h"

class CZoltMemUsageList;
class CZoltpDocument;
namespace GUI {
class IZoltpFormManager;
}

// The requests every plug-in object answers alike. Each returns true when it
// took the code, with the answer in result; false leaves the code to the caller.

// REQ_GET_PAGE_COUNT, REQ_GET_PAGE_INFO, REQ_SELECT_PAGE, REQ_COMMIT_PAGE,
// REQ_HIDE_ACTIVE_VIEW, REQ_ROUTE_COMMAND. forms may be null (no pages).
// An index outside the list answers 0 and touches nothing.
bool ZoltpHandlePageRequest(GUI::IZoltpFormManager* forms, unsigned code, WPARAM wParam, LPARAM lParam,
                            int& result);

// REQ_GET_MEM_USAGE_COUNT and REQ_GET_MEM_USAGE_ITEM from a list (null: no items).
// An index outside the list answers 0 and touches nothing.
bool ZoltpHandleMemUsageRequest(const CZoltMemUsageList* list, unsigned code, WPARAM wParam, LPARAM lParam,
                                int& result);

// REQ_GET_PARAM, and REQ_CONTROL when handlesControl: answered by the document
// when wParam is ownKind, else 0 without asking it.
bool ZoltpHandleRelayedRequest(CZoltpDocument* document, int ownKind, bool handlesControl, unsigned code,
                               WPARAM wParam, LPARAM lParam, int& result);
