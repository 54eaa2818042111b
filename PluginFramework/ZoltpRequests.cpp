/*
 * Answers the numbered requests that reach a plug-in object, drawing on its pages, its memory
 * usage list or its document. A caller can offer a code to each handler in turn until one returns
 * true. That return value says only that the code was recognised; success or failure is in result.
 * Depending on the code, lParam carries a pointer to the caller's record and wParam an index or a
 * kind.
 */
#include "PluginFramework/ZoltpRequests.h"

#include "PluginFramework/ZoltKeyRecord.h"

#include "PluginFramework/IZoltpFormManager.h"
#include "PluginFramework/ZoltMemUsageList.h"
#include "PluginFramework/ZoltpDocument.h"

#include <climits>

bool ZoltpHandlePageRequest(GUI::IZoltpFormManager* forms, unsigned code, WPARAM wParam, LPARAM lParam,
                            int& result) {
    switch (code) {
    case REQ_GET_PAGE_COUNT: {
        int* count = reinterpret_cast<int*>(lParam);
        // A null pointer is a failed request but still a recognised one, hence true with result 0.
        // Having no pages is no failure: the count is 0 and the result 1.
        if (!count) {
            result = 0;
            return true;
        }
        *count = forms ? static_cast<int>(forms->GetPageCount()) : 0;
        result = 1;
        return true;
    }
    case REQ_GET_PAGE_INFO: {
        ZoltpPageInfo* info = reinterpret_cast<ZoltpPageInfo*>(lParam);
        GUI::ZoltpPageEntry entry;
        // WPARAM can be wider than unsigned. Without the range check an index of 0x100000000 would
        // be cut to 0 and describe the first page. The page is described into a local entry, so a
        // failure leaves the caller's record untouched.
        if (!info || !forms || wParam > UINT_MAX ||
            !forms->DescribePage(static_cast<unsigned>(wParam), entry)) {
            result = 0;
            return true;
        }
        info->hwnd = entry.view;
        // The caption is copied into the caller's buffer because entry ends with this block.
        ZoltpCopyText(info->caption, ZOLTP_PAGE_CAPTION_SIZE, entry.caption);
        info->image = entry.image;
        info->selectedImage = entry.selectedImage;
        info->parentIndex = entry.parentIndex;
        result = 1;
        return true;
    }
    case REQ_SELECT_PAGE:
        // An index outside the list changes nothing and is still served.
        if (forms && wParam <= UINT_MAX)
            forms->ActivateForm(static_cast<unsigned>(wParam));
        result = 1;
        return true;
    case REQ_COMMIT_PAGE:
        // Having no pages gives 0, the same answer as a commit that did not succeed.
        result = forms && forms->CommitCurrentPage() ? 1 : 0;
        return true;
    case REQ_HIDE_ACTIVE_VIEW:
        if (forms)
            forms->HideActiveView();
        result = 1;
        return true;
    case REQ_ROUTE_COMMAND: {
        const ZoltpCommandRoute* route = reinterpret_cast<const ZoltpCommandRoute*>(lParam);
        int answer = 0;
        // The answer is set back to 0 on failure, since RouteCommand may have written to it before
        // returning false.
        if (!route || !forms || wParam > UINT_MAX ||
            !forms->RouteCommand(static_cast<unsigned>(wParam), *route, answer))
            answer = 0;
        result = answer;
        return true;
    }
    default:
        return false;
    }
}

bool ZoltpHandleMemUsageRequest(const CZoltMemUsageList* list, unsigned code, WPARAM wParam, LPARAM lParam,
                                int& result) {
    switch (code) {
    case REQ_GET_MEM_USAGE_COUNT: {
        int* count = reinterpret_cast<int*>(lParam);
        if (!count) {
            result = 0;
            return true;
        }
        *count = list ? static_cast<int>(list->items.size()) : 0;
        result = 1;
        return true;
    }
    case REQ_GET_MEM_USAGE_ITEM: {
        ZoltpMemUsageInfo* info = reinterpret_cast<ZoltpMemUsageInfo*>(lParam);
        // The index is compared at its full width, so no separate range check is needed. A list of
        // three items serves 0 to 2.
        if (!info || !list || wParam >= list->items.size()) {
            result = 0;
            return true;
        }
        const CZoltMemUsageList::Item& item = list->items[wParam];
        // Unlike a page caption, the name is not copied: it points into the list and holds only
        // while that item stays unchanged.
        info->name = item.name.c_str();
        info->size = static_cast<int>(item.size);
        result = 1;
        return true;
    }
    default:
        return false;
    }
}

bool ZoltpHandleRelayedRequest(CZoltpDocument* document, int ownKind, bool handlesControl, unsigned code,
                               WPARAM wParam, LPARAM lParam, int& result) {
    if (code == REQ_GET_PARAM) {
        const ZoltpParamRequest* request = reinterpret_cast<const ZoltpParamRequest*>(lParam);
        result = 0;
        // A request meant for another kind is still taken, with 0 as the answer, and the document
        // is not asked.
        if (document && request && wParam == static_cast<WPARAM>(ownKind))
            result = ZoltpAskDocument(*document, request->key, request->valueType, request->index,
                                      request->mode, request->value, request->requester);
        return true;
    }
    if (code == REQ_CONTROL) {
        ZoltpControlRequest* request = reinterpret_cast<ZoltpControlRequest*>(lParam);
        result = 0;
        // With handlesControl false the code is taken all the same and answered with 0, so the
        // caller does not get it back.
        if (handlesControl && document && request && wParam == static_cast<WPARAM>(ownKind))
            result = document->HandleRequest(request);
        return true;
    }
    return false;
}
