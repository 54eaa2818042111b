// The GPIO page: one tab per port, eight pins per tab, the function byte
// built from the function and the interrupt input, and which lists a pin's
// mode and direction leave choosable.

#include "CpuPagesFixture.h"

namespace {

constexpr int kGpioPage = 3;

// A pin's stored values in the sample's text.
std::string PinPattern(int port, int pin) {
    return "(<Pin m=\"" + std::to_string(pin) + "\" name=\"P" + std::to_string(port) + "_" +
           std::to_string(pin) +
           "\">\\s*<CFG_FUNC>)[0-9]+(</CFG_FUNC>\\s*<CFG_PDR>)[0-9]+(</CFG_PDR>\\s*<CFG_PMR>)[0-9]+(<)";
}

// The pin's function, direction and mode put into the sample.
std::function<void(std::string&)> StorePin(int port, int pin, int func, int pdr, int pmr) {
    return [=](std::string& text) {
        Replace(text, PinPattern(port, pin),
                "$01" + std::to_string(func) + "$02" + std::to_string(pdr) + "$03" + std::to_string(pmr) +
                    "$04");
    };
}

class GpioPage : public CpuPages {
protected:
    CGPIOView& View(std::function<void(std::string&)> edit = nullptr) {
        Start();
        Open(std::move(edit));
        return Show<CGPIOView>(kGpioPage);
    }
    // The page of a port's tab, chosen as the user does.
    CPageGPIOPort& Port(CGPIOView& view, int port) {
        T::ClickTab(view.Sheet().GetTabControl()->GetSafeHwnd(), port);
        T::Pump();
        return *view.PortPage(port);
    }
    CPort::Pin& Pin(int port, int pin) { return Configs().gpio.ports[size_t(port)].pins[size_t(pin)]; }
};

std::vector<std::string> Tabs(CGPIOView& view) {
    std::vector<std::string> tabs;
    CTabCtrl* control = view.Sheet().GetTabControl();
    for (int i = 0; i < control->GetItemCount(); ++i)
        tabs.push_back(control->GetItemText(i));
    return tabs;
}

TEST_F(GpioPage, AChipWithTwelvePortsHasTabsP0ToPB) {
    Start(1041, "RZ/A2M", ChangedDescriptions("RZA2M.dexml", [](std::string& text) {
              Replace(text, "port=\"22\"", "port=\"12\"");
          }));
    Open();
    CGPIOView& view = Show<CGPIOView>(kGpioPage);
    EXPECT_EQ(Tabs(view), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8",
                                                    "P9", "PA", "PB"}));
    EXPECT_FALSE(Visible(view, IDC_GPIO_SHEET_FRAME));
}

TEST_F(GpioPage, TheSampleShowsEveryPortOfTheChip) {
    CGPIOView& view = View();
    const std::vector<std::string> tabs = Tabs(view);
    ASSERT_EQ(tabs.size(), 22u);
    EXPECT_EQ(tabs[17], "PH");
    EXPECT_EQ(tabs[18], "PJ");
    EXPECT_EQ(tabs[21], "PM");
    CPageGPIOPort& page = *view.PortPage(0);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Text(page, IDC_PIN_LABEL + k), std::to_string(k));
    EXPECT_EQ(Text(page, IDC_PIN_FUNCTION + 2), "P0_2 汎用入出力");
    EXPECT_EQ(Text(page, IDC_PIN_DIRECTION), "Hi-Z");
}

// Bits 0 to 2 choose the function, bit 6 the interrupt input; the page
// writes the whole byte, so other bits go.
TEST_F(GpioPage, TheFunctionByteIsTheFunctionAndTheInterruptInput) {
    CGPIOView& view = View([](std::string& text) {
        StorePin(1, 0, 0x43, 0, 1)(text);
        StorePin(1, 1, 0x0B, 0, 1)(text);
    });
    CPageGPIOPort& page = Port(view, 1);
    EXPECT_EQ(Combo(page, IDC_PIN_FUNCTION).GetItemData(Combo(page, IDC_PIN_FUNCTION).GetCurSel()), 3u);
    EXPECT_TRUE(Checked(page, IDC_PIN_ISEL));
    EXPECT_EQ(Combo(page, IDC_PIN_FUNCTION + 1).GetItemData(Combo(page, IDC_PIN_FUNCTION + 1).GetCurSel()),
              3u);
    EXPECT_FALSE(Checked(page, IDC_PIN_ISEL + 1));
    ASSERT_TRUE(Save());
    EXPECT_EQ(Pin(1, 0).func, 0x43);
    EXPECT_EQ(Pin(1, 1).func, 0x03);
    // The interrupt input of pin 1 chosen, pin 0's taken away.
    T::Click(Item(page, IDC_PIN_ISEL));
    T::Click(Item(page, IDC_PIN_ISEL + 1));
    T::ChooseComboItem(Item(page, IDC_PIN_FUNCTION + 1), 5);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Pin(1, 0).func, 0x03);
    EXPECT_EQ(Pin(1, 1).func, 0x45);
}

// What a pin's mode and direction leave choosable, as the user chooses them.
TEST_F(GpioPage, AModeAndADirectionDecideWhichListsAreChoosable) {
    struct Case {
        int mode;      // position in the mode list: 0 general I/O (data 0), 1 peripheral (1)
        int direction; // position in the direction list: Hi-Z (0), input (2), output (3)
        bool directionOn;
        bool outputOn;
        bool inputOn;
    };
    const Case cases[] = {
        {1, 2, false, false, false}, {0, 2, true, true, false},   {0, 1, true, false, true},
        {0, 0, true, false, false},  {1, 1, false, false, false},
    };
    CGPIOView& view = View();
    CPageGPIOPort& page = Port(view, 4);
    const int pin = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.direction));
        T::ChooseComboItem(Item(page, IDC_PIN_MODE + pin), 0);
        T::ChooseComboItem(Item(page, IDC_PIN_DIRECTION + pin), c.direction);
        T::ChooseComboItem(Item(page, IDC_PIN_MODE + pin), c.mode);
        EXPECT_TRUE(Enabled(page, IDC_PIN_FUNCTION + pin));
        EXPECT_TRUE(Enabled(page, IDC_PIN_MODE + pin));
        EXPECT_EQ(Enabled(page, IDC_PIN_DIRECTION + pin), c.directionOn);
        EXPECT_EQ(Enabled(page, IDC_PIN_OUTPUT + pin), c.outputOn);
        EXPECT_EQ(Enabled(page, IDC_PIN_INPUT + pin), c.inputOn);
        EXPECT_TRUE(Enabled(page, IDC_PIN_ISEL + pin));
        // The output list and the check box change no state.
        T::ChooseComboItem(Item(page, IDC_PIN_OUTPUT + pin), 1);
        T::Click(Item(page, IDC_PIN_ISEL + pin));
        EXPECT_EQ(Enabled(page, IDC_PIN_OUTPUT + pin), c.outputOn);
        EXPECT_EQ(Enabled(page, IDC_PIN_INPUT + pin), c.inputOn);
    }
    // The other pins keep theirs.
    EXPECT_FALSE(Enabled(page, IDC_PIN_OUTPUT + pin + 1));
    ASSERT_TRUE(Save());
    EXPECT_EQ(Pin(4, pin).pmr, 1);
    EXPECT_EQ(Pin(4, pin).pdr, 2);
    EXPECT_EQ(Pin(4, pin).podr, 1);
}

TEST_F(GpioPage, APinWhoseFunctionListIsDisabledIsDisabledWhole) {
    Start(1041, "RZ/A2M", ChangedDescriptions("RZA2M_GPIO.dexml", [](std::string& text) {
              Replace(text, "<ComboBox name=\"IDC_CB_FUNC3\" selectedindex=\"0\">",
                      "<ComboBox name=\"IDC_CB_FUNC3\" selectedindex=\"0\" enable=\"false\">");
          }));
    Open();
    CGPIOView& view = Show<CGPIOView>(kGpioPage);
    CPageGPIOPort& page = *view.PortPage(0);
    for (int first :
         {IDC_PIN_FUNCTION, IDC_PIN_MODE, IDC_PIN_DIRECTION, IDC_PIN_OUTPUT, IDC_PIN_INPUT, IDC_PIN_ISEL}) {
        EXPECT_FALSE(Enabled(page, first + 3)) << first;
        EXPECT_EQ(Enabled(page, first + 2), first != IDC_PIN_OUTPUT && first != IDC_PIN_INPUT) << first;
    }
}

// Port 0 has pins 0 to 6, port 1 pins 0 to 4: the rows of the pins the chip
// does not have offer nothing.
TEST_F(GpioPage, APinTheChipDoesNotHaveIsDisabledWhole) {
    CGPIOView& view = View();
    const struct {
        int port;
        std::vector<int> missing;
    } ports[] = {{0, {7}}, {1, {5, 6, 7}}};
    for (const auto& port : ports) {
        CPageGPIOPort& page = Port(view, port.port);
        for (int pin = 0; pin < 8; ++pin) {
            const bool missing =
                std::find(port.missing.begin(), port.missing.end(), pin) != port.missing.end();
            for (int first : {IDC_PIN_FUNCTION, IDC_PIN_MODE, IDC_PIN_DIRECTION, IDC_PIN_ISEL})
                EXPECT_EQ(Enabled(page, first + pin), !missing)
                    << "P" << port.port << "_" << pin << " " << first;
        }
    }
}

TEST_F(GpioPage, AValueNoItemCarriesShowsTheFirstItemAndSavesIt) {
    CGPIOView& view = View(StorePin(0, 1, 0, 5, 9));
    CPageGPIOPort& page = *view.PortPage(0);
    EXPECT_EQ(Combo(page, IDC_PIN_DIRECTION + 1).GetCurSel(), 0);
    EXPECT_EQ(Combo(page, IDC_PIN_MODE + 1).GetCurSel(), 0);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Pin(0, 1).pdr, 0);
    EXPECT_EQ(Pin(0, 1).pmr, 0);
}

// Leaving a tab saves its page; a tab never shown keeps the model's pins,
// even values its lists cannot show.
TEST_F(GpioPage, TabsSaveWhenLeftAndPagesNeverShownKeepTheirPins) {
    CGPIOView& view = View(StorePin(5, 0, 0, 7, 0));
    CPageGPIOPort& first = *view.PortPage(0);
    T::ChooseComboItem(Item(first, IDC_PIN_FUNCTION + 5), 2);
    Port(view, 1);
    EXPECT_EQ(Pin(0, 5).func, 2);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Pin(5, 0).pdr, 7);
    EXPECT_NE(
        testsupport::ReadFile(project).find("<Pin m=\"0\" name=\"P5_0\">\n          <CFG_FUNC>0</CFG_FUNC>\n"
                                            "          <CFG_PDR>7</CFG_PDR>"),
        std::string::npos);
}

} // namespace
