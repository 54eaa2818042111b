#pragma once

// The interface and socket windows of the stack plug-in in the offscreen
// host frame: the CPU of the fake host has two Ethernet devices, VLAN
// support and two UARTs in use; the stack is switched on, so the project
// holds its default interface on Ethernet0. Views are selected as the host
// selects them; dialogs are driven by handlers of the modal driver.

#include "LirraUiFixture.h"

#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceEdit.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceView.h"
#include "Plugins/Middle/LirraStd/UI/Interface/SocketEdit.h"
#include "Plugins/Middle/LirraStd/UI/Interface/SocketView.h"

#include "PluginFramework/testsupport/DialogCases.h"

namespace netui {

using namespace lirraui;
using Lirra::Standard::CZoltNetIf;
using Lirra::Standard::CZoltSocket;

// Pages of the navigation tree.
constexpr int kInterfacePage = 1;
constexpr int kSocketPage = 2;

class NetWindows : public LirraWindows {
protected:
    void SetUp() override {
        LirraWindows::SetUp();
        host.cpu.ints["CFG_PERIPH_ETHER"][-1] = 2;
        host.cpu.texts["CFG_PERIPH_ETHER_NAME"][0] = "Ethernet0";
        host.cpu.texts["CFG_PERIPH_ETHER_NAME"][1] = "Ethernet1";
        host.cpu.ints["CFG_PERIPH_ETHER_VLAN"][-1] = 1;
        host.cpu.ints["CFG_PERIPH_UART"][-1] = 3;
        host.cpu.ints["CFG_PERIPH_UART_USE"][-1] = 1;
        host.cpu.ints["CFG_PERIPH_UART_USE"][1] = 0;
        host.cpu.texts["CFG_PERIPH_UARTID"][0] = "ID_UART0";
        host.cpu.texts["CFG_PERIPH_UARTID"][1] = "ID_UART1";
        host.cpu.texts["CFG_PERIPH_UARTID"][2] = "ID_UART2";
        // The host computer's first adapter: its network presets new Ethernet devices.
        Platform::HostAdapter adapter;
        adapter.name = "eth0";
        adapter.address = "192.168.10.20";
        adapter.mask = "255.255.255.0";
        adapter.gateway = "192.168.10.1";
        network.adapters = {adapter};
    }

    // Started with the stack on (its default interface on Ethernet0).
    void StartOn(const std::string& description = kInstalledDescription, LANGID language = 1041) {
        Start(description, language);
        Document()->Allocation().SetStackUse(true, 0);
        host.Clear();
    }

    // A view of the navigation tree as the host shows it.
    template <class View> View& Show(int page) {
        EXPECT_EQ(Request(REQ_SELECT_PAGE, WPARAM(page)), 1);
        T::ShowAndActivate(frame.GetSafeHwnd());
        T::Pump();
        auto* view = dynamic_cast<View*>(frame.GetDlgItem(int(GUI::kZoltpActivePaneId)));
        if (!view)
            throw std::runtime_error("the page is not shown");
        return *view;
    }
    CInterfaceView& Interfaces() { return Show<CInterfaceView>(kInterfacePage); }
    CSocketView& Sockets() { return Show<CSocketView>(kSocketPage); }

    // Runs act on the next dialog that opens while what opens it runs.
    void WithDialog(const std::function<void()>& open, const std::function<void(HWND)>& act) {
        Platform::CModalDialogDriver driver;
        bool opened = false;
        driver.handlers.push_back([&](HWND dialog) {
            opened = true;
            act(dialog);
        });
        open();
        EXPECT_TRUE(opened) << "no dialog opened";
    }

    static CInterfaceEdit& InterfaceDialog(HWND dialog) {
        return *dynamic_cast<CInterfaceEdit*>(CWnd::FromHandle(dialog));
    }
    // A page of the dialog's address (sheet 0) or PPP sheet (1), brought up by its tab.
    static HWND SheetPage(HWND dialog, int sheet, int tab) {
        CInterfaceEdit& edit = InterfaceDialog(dialog);
        GUI::CZoltpSheetHost& host = sheet == 0 ? edit.AddressSheet() : edit.PppSheet();
        T::ClickTab(host.Sheet().GetTabControl()->GetSafeHwnd(), tab);
        T::Pump();
        return host.GetPage(tab)->GetSafeHwnd();
    }
    static void ChooseDevice(HWND dialog, const std::string& device) {
        HWND combo = Item(dialog, IDC_NETIF_DEVICE);
        const int index = int(::SendMessage(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(device.c_str())));
        ASSERT_GE(index, 0) << device;
        T::ChooseComboItem(combo, index);
        T::Pump();
    }
    static void ChooseText(HWND window, int id, const std::string& text) {
        HWND combo = Item(window, id);
        const int index = int(::SendMessage(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text.c_str())));
        ASSERT_GE(index, 0) << text;
        T::ChooseComboItem(combo, index);
        T::Pump();
    }
    static std::vector<std::string> ComboItems(HWND window, int id) {
        std::vector<std::string> items;
        auto* box = dynamic_cast<CComboBox*>(CWnd::FromHandle(Item(window, id)));
        for (int i = 0; box && i < box->GetCount(); ++i)
            items.push_back(Utf8(box->GetLBText(i)));
        return items;
    }
    static std::vector<std::string> ListItems(HWND window, int id) {
        std::vector<std::string> items;
        auto* box = dynamic_cast<CListBox*>(CWnd::FromHandle(Item(window, id)));
        for (int i = 0; box && i < box->GetCount(); ++i)
            items.push_back(Utf8(box->GetText(i)));
        return items;
    }
    // The texts of a list view's rows.
    static std::vector<std::vector<std::string>> Rows(CListCtrl& list) {
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            std::vector<std::string> texts;
            for (int column = 0; column < list.GetColumnCount(); ++column)
                texts.push_back(list.GetItemText(row, column));
            rows.push_back(texts);
        }
        return rows;
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const Platform::MessageBoxRequest& box : boxes.requests)
            texts.push_back(Utf8(box.text));
        return texts;
    }
};

} // namespace netui
