// The requests every plug-in object answers alike, against a recording form manager.

#include "FakePlugin.h"

#include "PluginFramework/IZoltpFormManager.h"
#include "PluginFramework/ZoltpRequests.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the real form manager: a test fills the page list directly, sends requests, then
// reads back which actions arrived and in what order. Index checks follow the list, so an index at
// or past its size is refused.
class CRecordingForms : public GUI::IZoltpFormManager {
public:
    std::vector<GUI::ZoltpPageEntry> pages;
    unsigned current = 0;
    // The answer CommitCurrentPage gives; a test sets it to false to play a view that does not
    // commit.
    bool currentCommits = true;
    // Holds actions only. The two page queries and DestroyAllForms add nothing, and neither does a
    // route to an index outside the list.
    std::vector<std::string> calls;

    unsigned GetPageCount() const override { return static_cast<unsigned>(pages.size()); }
    bool GetPageEntry(unsigned index, GUI::ZoltpPageEntry& entry) const override {
        if (index >= pages.size())
            return false;
        entry = pages[index];
        return true;
    }
    void ActivateForm(unsigned index) override {
        // Logged before the range check, so a selection outside the list still shows up here while
        // current keeps its old value.
        calls.push_back("Activate " + std::to_string(index));
        if (index < pages.size())
            current = index;
    }
    bool CommitCurrentPage() override {
        calls.push_back("Commit");
        return currentCommits;
    }
    void HideActiveView() override { calls.push_back("Hide"); }
    bool RouteCommand(unsigned index, const ZoltpCommandRoute& route, int& result) override {
        if (index >= pages.size())
            return false;
        calls.push_back("Route " + std::to_string(index) + " " + std::to_string(route.id) + " " +
                        std::to_string(route.code));
        // Differs from the 0 and 1 of the other answers, so a test can tell that the route's own
        // result was passed on.
        result = 17;
        return true;
    }
    void DestroyAllForms() override { pages.clear(); }
};

// Sends one page request and returns its answer, also checking that the handler claimed the code.
// The start value -99 is expected by no test, so a handler that claims a request without setting
// an answer is noticed.
int request(GUI::IZoltpFormManager* forms, unsigned code, WPARAM wParam, LPARAM lParam) {
    int result = -99;
    EXPECT_TRUE(ZoltpHandlePageRequest(forms, code, wParam, lParam, result));
    return result;
}

// Requests carry their in and out structures as a pointer in the LPARAM, so the object must live
// until the call returns.
template <class T> LPARAM ptr(T* p) {
    return reinterpret_cast<LPARAM>(p);
}

} // namespace

TEST(PageRequests, CountAndInfoFromTheEntries) {
    CRecordingForms forms;
    // The handle is only compared, never used as a window.
    forms.pages.push_back({reinterpret_cast<HWND>(0x100), "Kernel", 0, 0, -1});
    forms.pages.push_back({nullptr, std::string(300, 'c'), 4, 5, 0});
    int count = -1;
    EXPECT_EQ(request(&forms, REQ_GET_PAGE_COUNT, 0, ptr(&count)), 1);
    EXPECT_EQ(count, 2);

    // One byte more than the stated caption size. The '#' in it must survive, which proves that
    // neither the cut text nor its terminator is written past the buffer.
    char caption[ZOLTP_PAGE_CAPTION_SIZE + 1];
    caption[ZOLTP_PAGE_CAPTION_SIZE] = '#';
    // Starts with a non-null handle, so the null of the second entry has to be written and cannot
    // be a leftover.
    ZoltpPageInfo info{reinterpret_cast<HWND>(1), caption, 0, 0, 0};
    EXPECT_EQ(request(&forms, REQ_GET_PAGE_INFO, 1, ptr(&info)), 1);
    EXPECT_EQ(info.hwnd, nullptr) << "an entry without a view";
    EXPECT_EQ(std::string(caption), std::string(254, 'c')) << "a long caption is cut to 254 characters";
    EXPECT_EQ(caption[ZOLTP_PAGE_CAPTION_SIZE], '#');
    EXPECT_EQ(info.image, 4);
    EXPECT_EQ(info.selectedImage, 5);
    EXPECT_EQ(info.parentIndex, 0);
    // The same structure is filled again, so the values of the previous entry must be replaced,
    // the null handle included.
    EXPECT_EQ(request(&forms, REQ_GET_PAGE_INFO, 0, ptr(&info)), 1);
    EXPECT_EQ(info.hwnd, reinterpret_cast<HWND>(0x100));
    EXPECT_EQ(info.parentIndex, -1);
}

TEST(PageRequests, IndexOutsideTheListAnswersZeroAndTouchesNothing) {
    CRecordingForms forms;
    forms.pages.push_back({nullptr, "only", 1, 1, -1});
    char caption[ZOLTP_PAGE_CAPTION_SIZE] = "untouched";
    ZoltpPageInfo info{reinterpret_cast<HWND>(7), caption, 8, 9, 10};
    // The first index is just past the single page. The second would become 0, a valid page, if a
    // 64-bit WPARAM were narrowed to 32 bits before the range check; the third has every bit set.
    for (WPARAM index : {WPARAM(1), WPARAM(0x100000000ull), ~WPARAM(0)}) {
        EXPECT_EQ(request(&forms, REQ_GET_PAGE_INFO, index, ptr(&info)), 0);
        ZoltpCommandRoute route{1, 2, nullptr, nullptr};
        EXPECT_EQ(request(&forms, REQ_ROUTE_COMMAND, index, ptr(&route)), 0);
    }
    // The fields were preset to values the page does not have, so a partial write before the
    // refusal would show.
    EXPECT_EQ(info.hwnd, reinterpret_cast<HWND>(7));
    EXPECT_STREQ(caption, "untouched");
    EXPECT_EQ(info.image, 8);
    EXPECT_EQ(info.parentIndex, 10);
    EXPECT_TRUE(forms.calls.empty());
}

TEST(PageRequests, SelectCommitHideAndRoute) {
    CRecordingForms forms;
    forms.pages.resize(3);
    EXPECT_EQ(request(&forms, REQ_SELECT_PAGE, 2, 0), 1);
    EXPECT_EQ(request(&forms, REQ_SELECT_PAGE, 9, 0), 1) << "outside the list: still served";
    // Page 9 does not exist among the three, so the earlier selection stays.
    EXPECT_EQ(forms.current, 2u);
    EXPECT_EQ(request(&forms, REQ_COMMIT_PAGE, 0, 0), 1);
    forms.currentCommits = false;
    EXPECT_EQ(request(&forms, REQ_COMMIT_PAGE, 0, 0), 0) << "a disabled or missing view commits nothing";
    EXPECT_EQ(request(&forms, REQ_HIDE_ACTIVE_VIEW, 0, 0), 1);
    ZoltpCommandRoute route{33001, 0, nullptr, nullptr};
    EXPECT_EQ(request(&forms, REQ_ROUTE_COMMAND, 1, ptr(&route)), 17);
    // The second "Commit" is the refused one: the manager is asked each time and its answer
    // decides between 1 and 0.
    const std::vector<std::string> expected = {"Activate 2", "Activate 9", "Commit",
                                               "Commit",     "Hide",       "Route 1 33001 0"};
    EXPECT_EQ(forms.calls, expected);
}

TEST(PageRequests, WithoutAFormManagerThereAreNoPages) {
    int count = -1;
    // The count is still answered, with -1 overwritten by 0. Selecting and hiding also count as
    // served, while requests that need a page answer 0.
    EXPECT_EQ(request(nullptr, REQ_GET_PAGE_COUNT, 0, ptr(&count)), 1);
    EXPECT_EQ(count, 0);
    ZoltpPageInfo info{};
    EXPECT_EQ(request(nullptr, REQ_GET_PAGE_INFO, 0, ptr(&info)), 0);
    EXPECT_EQ(request(nullptr, REQ_SELECT_PAGE, 0, 0), 1);
    EXPECT_EQ(request(nullptr, REQ_COMMIT_PAGE, 0, 0), 0);
    EXPECT_EQ(request(nullptr, REQ_HIDE_ACTIVE_VIEW, 0, 0), 1);
    // The route pointer is null here as well, so it must not be followed when there is no manager.
    EXPECT_EQ(request(nullptr, REQ_ROUTE_COMMAND, 0, 0), 0);
    EXPECT_EQ(request(nullptr, REQ_GET_PAGE_COUNT, 0, 0), 0) << "no place for the answer";
}

TEST(PageRequests, OtherCodesAreLeftToTheCaller) {
    // A false return means the code is not a page request; the answer must then stay as it was, so
    // that a caller can try another handler.
    int result = -99;
    for (unsigned code : {REQ_GET_PARAM, REQ_CONTROL, REQ_GET_MEM_USAGE_COUNT, 0x8108u, 0u})
        EXPECT_FALSE(ZoltpHandlePageRequest(nullptr, code, 0, 0, result));
    EXPECT_EQ(result, -99);
}

TEST(MemUsageRequests, CountAndItemsAndOutsideTheList) {
    CZoltMemUsageList list;
    list.items.emplace_back("task stacks", 4096);
    list.items.emplace_back("queues", 128);
    int count = -1;
    int result = 0;
    ASSERT_TRUE(ZoltpHandleMemUsageRequest(&list, REQ_GET_MEM_USAGE_COUNT, 0, ptr(&count), result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(count, 2);
    ZoltpMemUsageInfo info{nullptr, 0};
    ASSERT_TRUE(ZoltpHandleMemUsageRequest(&list, REQ_GET_MEM_USAGE_ITEM, 1, ptr(&info), result));
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(info.name, "queues");
    // The name is handed out as a pointer into the list, not as a copy, so it holds only while
    // that item stays unchanged and alive.
    EXPECT_EQ(info.name, list.items[1].name.c_str()) << "the list's own text";
    EXPECT_EQ(info.size, 128);
    ZoltpMemUsageInfo untouched{"keep", 3};
    // Index 2 equals the number of items, the first one outside. The request is still claimed,
    // with answer 0, and the structure is left as it was.
    ASSERT_TRUE(ZoltpHandleMemUsageRequest(&list, REQ_GET_MEM_USAGE_ITEM, 2, ptr(&untouched), result));
    EXPECT_EQ(result, 0);
    EXPECT_STREQ(untouched.name, "keep");
    EXPECT_EQ(untouched.size, 3);
    // Without a list the count is 0, replacing the 2 left from the first request.
    ASSERT_TRUE(ZoltpHandleMemUsageRequest(nullptr, REQ_GET_MEM_USAGE_COUNT, 0, ptr(&count), result));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(ZoltpHandleMemUsageRequest(&list, REQ_GET_PAGE_COUNT, 0, ptr(&count), result));
}

// The WPARAM carries the kind a request is meant for, and the handler compares it with the kind of
// the plug-in. A mismatch is still claimed, with answer 0, so true only says that the code belongs
// to this group. The bool argument says whether control requests are taken.
TEST(RelayedRequests, OnlyForTheOwnKind) {
    CFakeDocument document;
    int value = 0;
    // The answer to a parameter request travels through the pointer to value, not through result,
    // which only tells whether it was served.
    ZoltpParamRequest param{"CFG_KNOWN", ZOLTP_VALUE_INT, 0, 0, &value, nullptr};
    int result = -1;
    ASSERT_TRUE(ZoltpHandleRelayedRequest(&document, ZOLTP_KIND_KERNEL, false, REQ_GET_PARAM, 2, ptr(&param),
                                          result));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(document.paramCalls, 0) << "another kind never reaches the document";
    ASSERT_TRUE(ZoltpHandleRelayedRequest(&document, ZOLTP_KIND_KERNEL, false, REQ_GET_PARAM, 1, ptr(&param),
                                          result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(value, 9);

    ZoltpControlRequest control{"CFG_X", 0, 0, 0, &value, nullptr, "ETH0"};
    ASSERT_TRUE(ZoltpHandleRelayedRequest(&document, ZOLTP_KIND_KERNEL, false, REQ_CONTROL, 1, ptr(&control),
                                          result));
    EXPECT_EQ(result, 0) << "the kernel does not take control requests";
    // Same control request, now with the matching kind and control requests allowed, so the
    // document's own answer comes back.
    ASSERT_TRUE(
        ZoltpHandleRelayedRequest(&document, ZOLTP_KIND_CPU, true, REQ_CONTROL, 2, ptr(&control), result));
    EXPECT_EQ(result, 3);
    // One call in total: the request refused for the kernel above never reached the document.
    EXPECT_EQ(document.controlCalls, 1);
    EXPECT_FALSE(
        ZoltpHandleRelayedRequest(&document, ZOLTP_KIND_CPU, true, REQ_GET_PAGE_COUNT, 0, 0, result));
}
