// Pictures of the interface and socket views (at the default size and in
// the view area of a frame of 800 x 560), the interface dialog on each of
// its pages and the socket dialog for TCP and RAW sockets, in both
// languages: Screenshots/ in the test program's work folder.

#include "InterfaceFixture.h"

namespace {

using namespace netui;
using namespace Lirra::Standard;

// Takes the pictures once per language, the test parameter being the language the plug-in is
// started with. The project is filled after the start and before the views are shown, so that
// lists and dialogs have a row of each kind to show. Dialogs are opened from their lists, pictured
// page by page and cancelled, which leaves the project as it was for the next one. Beyond the
// pictures, only a few English captions are checked.
class InterfacePictures : public NetWindows, public ::testing::WithParamInterface<LANGID> {
protected:
    // Keeps the two language runs from writing over each other's pictures.
    std::string Suffix() const { return GetParam() == 1033 ? ".en" : ".ja"; }

    // A PPP interface and sockets of each kind.
    void Fill() {
        // Becomes row 1 of the interface list, behind the default Ethernet interface; the test
        // opens it there for the PPP pages.
        CZoltNetIf ppp;
        Document()->MakeDefaultInterface(&ppp);
        ppp.set_devname("PPP0");
        ppp.RecreateDevice();
        Document()->AddInterface(ppp);
        CZoltSocket tcp = Document()->MakeDefaultSocket();
        tcp.set_bindif("Ethernet0");
        tcp.set_port(80);
        Document()->AddSocket(tcp);
        CZoltSocket raw = Document()->MakeDefaultSocket();
        // 255 is the value by which the picture loop recognises a RAW socket.
        raw.set_proto(255);
        raw.set_ethertypes({0x0800, 0x88CC});
        Document()->AddSocket(raw);
        CZoltSocket dhcp = Document()->MakeDefaultSocket();
        dhcp.set_socid("ID_SOC_DHCPC");
        dhcp.set_proto(17);
        dhcp.set_port(68);
        // Marks the socket as used by an application, which gives its dialog picture a name of its
        // own.
        dhcp.set_externaluse(true);
        Document()->AddSocket(dhcp);
    }
};

TEST_P(InterfacePictures, ViewsAndDialogs) {
    StartOn(kInstalledDescription, GetParam());
    Fill();
    for (const ViewSize& size : kViewSizes) {
        Resize(size);
        Picture(Interfaces().GetSafeHwnd(), std::string("InterfaceView.") + size.name + Suffix(), size.fit);
        Picture(Sockets().GetSafeHwnd(), std::string("SocketView.") + size.name + Suffix(), size.fit);
    }
    // Back to the first size, so that the dialogs are not opened over the last size of the loop.
    Resize(kViewSizes[0]);
    CInterfaceView& interfaces = Interfaces();
    T::ClickListItem(interfaces.List().GetSafeHwnd(), 0);
    WithDialog([&] { T::DoubleClickListItem(interfaces.List().GetSafeHwnd(), 0); },
               [&](HWND d) {
                   // The names stand in the order of the tabs, as the index serves both; a page
                   // moved in the dialog has to be moved here too.
                   const char* const pages[] = {"ipv4", "ipv6"};
                   for (int tab = 0; tab < 2; ++tab) {
                       SheetPage(d, 0, tab);
                       Picture(d, std::string("InterfaceDialog.") + pages[tab] + Suffix());
                   }
                   ClickOn(d, IDCANCEL);
               });
    T::ClickListItem(interfaces.List().GetSafeHwnd(), 1);
    WithDialog([&] { T::DoubleClickListItem(interfaces.List().GetSafeHwnd(), 1); },
               [&](HWND d) {
                   const char* const pages[] = {"connect", "modem", "networking", "options"};
                   for (int tab = 0; tab < 4; ++tab) {
                       SheetPage(d, 1, tab);
                       Picture(d, std::string("InterfaceDialog.ppp-") + pages[tab] + Suffix());
                   }
                   ClickOn(d, IDCANCEL);
               });
    CSocketView& sockets = Sockets();
    for (int row = 0; row < int(Configs().sockets.size()); ++row) {
        const CZoltSocket& socket = Configs().sockets[size_t(row)];
        // External use is asked first: the DHCP socket has protocol 17 and would otherwise fall
        // through to "tcp". It becomes "application.ID_SOC_DHCPC", and the ID keeps several such
        // sockets apart.
        const std::string kind = socket.externaluse()    ? "application." + socket.socid()
                                 : socket.proto() == 255 ? "raw"
                                                         : "tcp";
        T::ClickListItem(sockets.List().GetSafeHwnd(), row);
        WithDialog([&] { T::DoubleClickListItem(sockets.List().GetSafeHwnd(), row); },
                   [&](HWND d) {
                       Picture(d, "SocketDialog." + kind + Suffix());
                       ClickOn(d, IDCANCEL);
                   });
    }
    // The captions are compared in English only, since the Japanese run shows other texts.
    if (GetParam() == 1033) {
        EXPECT_EQ(Text(interfaces.GetSafeHwnd(), IDC_NETLIST_ADD), "Add");
        EXPECT_EQ(sockets.List().GetColumnText(0), "Socket ID");
    }
}

TEST_P(InterfacePictures, SocketDialogWithPowerOfTwoBuffers) {
    // Adds two exponent fields, from 8 to 16 and preset to 10, to the category just before
    // "Versions". The replaced text is the border between both categories, so the insertion has to
    // end with that same border to keep the XML whole.
    const std::string description = Description([](std::string& text) {
        Replace(text, "    </Category>\n    <Category name=\"Versions\">",
                "      <Parameter symbol=\"CFG_LIRRA_SOC_SNDPOW\"><SpinBox name=\"IDC_ED_SOC_SNDPOW\" "
                "lower=\"8\" "
                "upper=\"16\" pos=\"10\"/></Parameter>\n"
                "      <Parameter symbol=\"CFG_LIRRA_SOC_RCVPOW\"><SpinBox name=\"IDC_ED_SOC_RCVPOW\" "
                "lower=\"8\" "
                "upper=\"16\" pos=\"10\"/></Parameter>\n    </Category>\n    <Category name=\"Versions\">");
    });
    StartOn(description, GetParam());
    // The new socket is only pictured; Cancel keeps it out of the project.
    WithDialog([&] { ClickOn(Sockets().GetSafeHwnd(), IDC_NETLIST_ADD); },
               [&](HWND d) {
                   Picture(d, "SocketDialog.power" + Suffix());
                   ClickOn(d, IDCANCEL);
               });
}

INSTANTIATE_TEST_SUITE_P(Languages, InterfacePictures, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             // The name becomes the end of the test's name, so it must differ per
                             // language and consist of letters, digits or underscores.
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
