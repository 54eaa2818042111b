#pragma once

// The page that asks a target on the local network which IPv4 address it
// took by DHCP: the project's Ethernet interfaces that use DHCP, each with a
// check box; for every checked one the query runs on every local network
// (Platform/AddressQuery.h) and the address found is shown in green.
// Progress and errors go to the host's output pane. It edits nothing.

#include "PluginFramework/Gui/ZoltpFormView.h"

#include "Platform/AddressQuery.h"

#include <string>

class CLirraConfigs;

class CArpView : public GUI::CZoltpFormView {
public:
    CArpView();

    bool HasData() const override;
    void OnLoaded() override;
    void UpdateControlStates() override;
    void InitialSetup() override;
    void SaveData() override {}

    CListCtrl& List() { return m_list; }

private:
    // The project data of the view's document (handed over by the page
    // tree); null without one.
    CLirraConfigs* Configs() const;
    void OnGetAddress();
    void Report(const Platform::AddressQueryReport& report);

    CListCtrl m_list;
};

// A text of the string table with its printf-style placeholders (%s, %d,
// %u, %X with a width) filled in order by values; the values are never read
// as a format.
struct ArpValue {
    std::string text;
    uint64_t number = 0;
    bool isText = true;
    ArpValue(std::string t) : text(std::move(t)) {}
    ArpValue(const char* t) : text(t) {}
    ArpValue(uint64_t n) : number(n), isText(false) {}
};
std::string ArpFillText(const std::string& format, const std::vector<ArpValue>& values);
