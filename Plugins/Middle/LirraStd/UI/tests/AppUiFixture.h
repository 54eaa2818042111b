#pragma once

// The application view of the stack plug-in started as in LirraUiFixture.h,
// with the stack switched on; its pages brought up by their tabs as the user
// does; what the pages ask of the document recorded (and, when forward is
// set, also done by the document): the page tree is made again with a
// recorder handed to the application view.

#include "LirraUiFixture.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ClientPages.h"
#include "Plugins/Middle/LirraStd/UI/Apps/DhcpdDialog.h"
#include "Plugins/Middle/LirraStd/UI/Apps/NetAppView.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerPages.h"
#include "Plugins/Middle/LirraStd/UI/LirraPageTree.h"

#include <optional>
#include <sstream>

namespace appui {

using namespace lirraui;

// The page of an application brought up by its tab.
inline CAppPage& ShowAppPage(CNetAppView& view, const std::string& application) {
    for (int i = 0; i < view.Sheet().GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CAppPage*>(view.Sheet().GetPage(i));
            page && page->Spec().application == application) {
            T::ClickTab(view.Sheet().Sheet().GetTabControl()->GetSafeHwnd(), i);
            T::Pump();
            return *page;
        }
    throw std::runtime_error("no page of " + application);
}

// Calls a test hands the pages, made before the document they pass calls on to.
class CTestCalls : public CAppDocumentCalls {
public:
    CTestCalls() : CAppDocumentCalls(nullptr) {}
    using CAppDocumentCalls::PassTo;
};

// The document calls as texts: "SetDNScSockets(1)", "AddSNTPdServer(ID_NETIF_DEV,Ethernet0)".
class CRecordingCalls : public CTestCalls {
public:
    std::vector<std::string> calls;
    bool forward = false;
    int dhcpInterfaces = 0;  // CountDhcpInterfaces when not forwarded
    std::optional<bool> ssl; // IsSSLAvailable's answer; none: the document's

    // clang-format off
    void SetBOOTPcSockets(bool u) override { Note("SetBOOTPcSockets", u); if (forward) CAppDocumentCalls::SetBOOTPcSockets(u); }
    void SetBSDwrpSockets(bool u) override { Note("SetBSDwrpSockets", u); if (forward) CAppDocumentCalls::SetBSDwrpSockets(u); }
    void SetDNScSockets(bool u) override { Note("SetDNScSockets", u); if (forward) CAppDocumentCalls::SetDNScSockets(u); }
    void SetFTPcSockets(bool u) override { Note("SetFTPcSockets", u); if (forward) CAppDocumentCalls::SetFTPcSockets(u); }
    void SetPOP3cSockets(bool u) override { Note("SetPOP3cSockets", u); if (forward) CAppDocumentCalls::SetPOP3cSockets(u); }
    void SetSMTPuaSockets(bool u) override { Note("SetSMTPuaSockets", u); if (forward) CAppDocumentCalls::SetSMTPuaSockets(u); }
    void SetSNTPcSockets(bool u) override { Note("SetSNTPcSockets", u); if (forward) CAppDocumentCalls::SetSNTPcSockets(u); }
    void SetTFTPcSockets(bool u) override { Note("SetTFTPcSockets", u); if (forward) CAppDocumentCalls::SetTFTPcSockets(u); }
    void SetPingSockets(bool u) override { Note("SetPingSockets", u); if (forward) CAppDocumentCalls::SetPingSockets(u); }
    void SetDHCPClientSockets(bool u) override { Note("SetDHCPClientSockets", u); if (forward) CAppDocumentCalls::SetDHCPClientSockets(u); }
    void AddNetAppKernelObjects(const std::string& a) override { Note("AddNetAppKernelObjects", a); if (forward) CAppDocumentCalls::AddNetAppKernelObjects(a); }
    void RemoveNetAppKernelObjects(const std::string& a) override { Note("RemoveNetAppKernelObjects", a); if (forward) CAppDocumentCalls::RemoveNetAppKernelObjects(a); }
    void SetRSTPResources(bool u) override { Note("SetRSTPResources", u); if (forward) CAppDocumentCalls::SetRSTPResources(u); }
    void AddDHCPdServer(DhcpdServer& s) override { Note("AddDHCPdServer", s.bindIf + "," + s.ifDev); if (forward) CAppDocumentCalls::AddDHCPdServer(s); }
    void AddDHCPdServers() override { Note("AddDHCPdServers", std::string()); if (forward) CAppDocumentCalls::AddDHCPdServers(); }
    void UpdateDHCPdServerTask(const DhcpdServer& s) override { Note("UpdateDHCPdServerTask", s.bindIf); if (forward) CAppDocumentCalls::UpdateDHCPdServerTask(s); }
    void RemoveDHCPdServer(const DhcpdServer& s) override { Note("RemoveDHCPdServer", s.bindIf); if (forward) CAppDocumentCalls::RemoveDHCPdServer(s); }
    void AddSNTPdServer(const SntpdServer& s) override { Note("AddSNTPdServer", s.bindIf + "," + s.ifDev); if (forward) CAppDocumentCalls::AddSNTPdServer(s); }
    void AddSNTPdServers() override { Note("AddSNTPdServers", std::string()); if (forward) CAppDocumentCalls::AddSNTPdServers(); }
    void RemoveSNTPdServers(unsigned c) override { Note("RemoveSNTPdServers", std::to_string(c)); if (forward) CAppDocumentCalls::RemoveSNTPdServers(c); }
    void SetSNTPdMulticastTasks(bool u) override { Note("SetSNTPdMulticastTasks", u); if (forward) CAppDocumentCalls::SetSNTPdMulticastTasks(u); }
    void AddTFTPdServer(const TftpdServer& s) override { Note("AddTFTPdServer", s.bindIf + "," + s.ifDev); if (forward) CAppDocumentCalls::AddTFTPdServer(s); }
    void AddTFTPdServers() override { Note("AddTFTPdServers", std::string()); if (forward) CAppDocumentCalls::AddTFTPdServers(); }
    void RemoveTFTPdServers(unsigned c) override { Note("RemoveTFTPdServers", std::to_string(c)); if (forward) CAppDocumentCalls::RemoveTFTPdServers(c); }
    int CountDhcpInterfaces() override { Note("CountDhcpInterfaces", std::string()); return forward ? CAppDocumentCalls::CountDhcpInterfaces() : dhcpInterfaces; }
    bool IsSSLAvailable() override { return ssl ? *ssl : CAppDocumentCalls::IsSSLAvailable(); }
    // clang-format on

private:
    void Note(const char* call, bool use) { Note(call, use ? std::string("1") : std::string("0")); }
    void Note(const char* call, const std::string& argument) {
        calls.push_back(std::string(call) + "(" + argument + ")");
    }
};

class AppWindows : public LirraWindows {
protected:
    // Started as the fixture starts it, the stack on.
    // The pages made again with PageCalls, as a host hands them.
    void StartApps(const std::string& description = kInstalledDescription, LANGID language = 1041) {
        Start(description, language);
        PageCalls().PassTo(Document());
        GUI::CZoltpFormManager* pages = Plugin()->NewFormManager();
        ASSERT_NE(pages, nullptr);
        ASSERT_TRUE(LirraCreatePages(*pages, Document(), &PageCalls()));
        Document()->Allocation().SetStackUse(true, 0);
        host.Clear();
    }
    // The calls the application pages are handed.
    virtual CTestCalls& PageCalls() { return calls; }

    // The application view selected in the navigation tree, as the host selects it.
    // (The tree's page whose view is the application view.)
    CNetAppView& SelectApps() {
        int count = 0;
        Request(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(Request(REQ_SELECT_PAGE, WPARAM(i)), 1);
            T::ShowAndActivate(frame.GetSafeHwnd());
            T::Pump();
            if (auto* view = dynamic_cast<CNetAppView*>(frame.GetDlgItem(int(GUI::kZoltpActivePaneId))))
                return *view;
        }
        throw std::runtime_error("the application view is not in the tree");
    }
    CNetAppView& Apps() {
        if (auto* view = dynamic_cast<CNetAppView*>(frame.GetDlgItem(int(GUI::kZoltpActivePaneId))))
            return *view;
        return SelectApps();
    }

    // The applications of the pages, in tab order.
    std::vector<std::string> PageNames() {
        std::vector<std::string> names;
        GUI::CZoltpSheetHost& sheet = Apps().Sheet();
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CAppPage*>(sheet.GetPage(i)))
                names.push_back(page->Spec().application);
        return names;
    }
    int PageIndex(const std::string& application) {
        const std::vector<std::string> names = PageNames();
        const auto found = std::find(names.begin(), names.end(), application);
        if (found == names.end())
            throw std::runtime_error("no page of " + application);
        return int(found - names.begin());
    }
    CAppPage& AppPage(const std::string& application) {
        return *dynamic_cast<CAppPage*>(Apps().Sheet().GetPage(PageIndex(application)));
    }
    // The page of an application brought up by its tab; its window.
    HWND AppTab(const std::string& application) {
        CNetAppView& view = Apps();
        T::ClickTab(view.Sheet().Sheet().GetTabControl()->GetSafeHwnd(), PageIndex(application));
        T::Pump();
        return AppPage(application).GetSafeHwnd();
    }

    // The IDs of the sockets of the project, in list order.
    std::vector<std::string> Sockets() const {
        std::vector<std::string> ids;
        for (const auto& socket : Configs().sockets)
            ids.push_back(socket.socid());
        return ids;
    }
    bool HasSocket(const std::string& id) const {
        const std::vector<std::string> ids = Sockets();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // The kernel-object messages, each cut to its verb and object ID ("add ID_X").
    std::vector<std::string> ObjectIds() const {
        std::vector<std::string> ids;
        for (const std::string& message : host.Objects()) {
            std::istringstream words(message);
            std::string verb, kind, word, id;
            words >> verb >> kind;
            while (words >> word)
                if (word.rfind("ID_", 0) == 0) {
                    id = word;
                    break;
                }
            ids.push_back(verb + " " + id);
        }
        return ids;
    }

    template <class M> M& Model(const std::string& application) {
        return *dynamic_cast<M*>(Configs().apps.Find(application));
    }

    CRecordingCalls calls;
};

} // namespace appui
