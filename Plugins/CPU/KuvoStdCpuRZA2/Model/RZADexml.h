#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuDexmlSupport.h"

#include "PluginFramework/ZoltDeviceDriver.h"
#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltKernelObjects.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The peripheral elements of the RZ/A2 descriptions: interrupt controller,
// OS timer, UART channels and clock in the chip description, the Ethernet
// channels and the GPIO ports in descriptions of their own.
namespace DEXML {

// The category "INTC": the interrupt controller's driver.
class CZoltDexmlStdINTC : public CCpuDexmlCategory {
public:
    ~CZoltDexmlStdINTC() override;
    void Clear() override;

    CPU::CZoltDeviceDriver driver;
    CZoltDexmlUIContainer controls;

protected:
    bool TreatChild(const DexmlNode& child) override;
};

// The category "Timer": the OS timer's driver and its routines, one
// "ID_ISR_TIM<channel>" per timer channel.
class CZoltDexmlStdTimer : public CCpuDexmlCategory {
public:
    ~CZoltDexmlStdTimer() override;
    void Clear() override;

    // The controls of RZAKeys::kTimerControls: those found.
    CZoltDexmlUIContainer& GetControls();
    // A copy of the routine "ID_ISR_TIM<index>"; an ISR with its defaults when there is none.
    Kernel::Standard::CZoltIsr GetIsr(int index) const;
    // The routine "ID_ISR_TIM<index>", or null.
    const Kernel::Standard::CZoltIsr* FindIsr(int index) const;
    // The channel a routine's ID names: the whole rest after "ID_ISR_TIM" as
    // a number ("ID_ISR_TIM1x" names none); -1 for none.
    static int ChannelOf(const std::string& isrid);

    std::vector<Kernel::Standard::CZoltIsr> isrs;
    CPU::CZoltDeviceDriver driver;
    CZoltDexmlUIContainer controls;

protected:
    bool TreatChild(const DexmlNode& child) override;
};

// The category "UART": its driver and its channels UART0, UART1, ...
class CZoltDexmlStdUart : public CZoltDexmlCategory {
public:
    // One channel: its device, event flag, semaphores and routines, and the
    // parameters of its page.
    class Channel : public CCpuDexmlCategory {
    public:
        ~Channel() override;
        void Clear() override;

        // The text of the device ID's parameter (RZAKeys::kUartDevice; also an
        // empty one), else "DID_UART<number>".
        std::string GetDeviceId() const;
        // The text of the register block's parameter (RZAKeys::kUartRegister), or "".
        std::string GetRegister() const;

        Kernel::Standard::CZoltDev dev;
        Kernel::Standard::CZoltEventFlag eventFlag;
        std::vector<Kernel::Standard::CZoltSemaphore> semaphores;
        std::vector<Kernel::Standard::CZoltIsr> isrs;
        int32_t number = 0;
        CZoltDexmlUIContainer controls;

    protected:
        bool TreatChild(const DexmlNode& child) override;
    };

    ~CZoltDexmlStdUart() override;
    // A category without name ends the reading of the description's whole category list.
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    void Clear() override;

    // The channel at a position of `channels`, or null.
    Channel* GetChannel(int index) const;

    std::vector<Channel*> channels; // in document order; owned as children
    CPU::CZoltDeviceDriver driver;
};

// One Ethernet channel of the Ethernet description.
class CZoltDexmlEther : public CCpuDexmlCategory {
public:
    ~CZoltDexmlEther() override;
    void Clear() override;

    std::vector<Kernel::Standard::CZoltIsr> isrs;
    std::vector<Kernel::Standard::CZoltTask> tasks;
    std::vector<Kernel::Standard::CZoltEventFlag> eventFlags;
    std::vector<Kernel::Standard::CZoltMailbox> mailboxes;
    std::vector<Kernel::Standard::CZoltSemaphore> semaphores;
    CPU::CZoltDeviceDriver driver;

protected:
    bool TreatChild(const DexmlNode& child) override;
};

// The category "Clock": its parameters are children.
class CDexmlClock : public CZoltDexmlCategory {};

// One GPIO port: each pin's function parameter (RZAKeys::kPinFunction) is a
// child. What generation and validation read of the pins' lists is taken when
// the port is read; the elements (the lists a page shows, with their texts)
// are made from the kept description only when asked for: a port holds 8
// lists of 8 items, a chip 22 ports.
class CDexmlPort : public CZoltDexmlCategory {
public:
    // A pin's function list as generation and validation read it.
    struct PinList {
        std::vector<int64_t> data; // each item's data as a number, in order; never empty
        int selected = -1;         // where the selected index is in data, -1 when it names no item
    };

    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    void Clear() override;

    // The pin's function list; null when the pin has no list (no control, or one of another kind).
    const PinList* FindPinList(int pin) const;
    // The function list element of the pin, or null (the port's elements made first).
    CZoltDexmlElement* FindPinFunctions(int pin) const;
    // The port with its elements made, once, from the node it was read from.
    const CDexmlPort& Elements() const;

private:
    void MakeElements();
    // The lists from the node, when it holds only parameters of lists; false otherwise.
    bool ReadPinLists(const DexmlNode& node);
    void TakePinLists();

    DexmlNode m_node;
    bool m_made = false;
    std::vector<std::optional<PinList>> m_pins; // by pin
};

// A pin while a port's pins are gone through.
class CDexmlPin {
public:
    virtual ~CDexmlPin() = default;
};

} // namespace DEXML

// The Ethernet description ("Ethernet.dexml" beside the chip description).
class CEtherSettings : public DEXML::CZoltDexmlSettings {
public:
    void Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) override;

    // The channel "Ethernet<i>", or null.
    DEXML::CZoltDexmlEther* GetChannel(int i) const;
    CPU::CZoltDeviceDriver GetDriver(int i) const;
    std::vector<Kernel::Standard::CZoltIsr> GetIsrs(int i) const;
    std::vector<Kernel::Standard::CZoltTask> GetTasks(int i) const;
    std::vector<Kernel::Standard::CZoltEventFlag> GetEventFlags(int i) const;
    std::vector<Kernel::Standard::CZoltMailbox> GetMailboxes(int i) const;
};

// The GPIO description (named by the chip's `port` element).
class CGPIOSettings : public DEXML::CZoltDexmlSettings {
public:
    // The ports in the order the chip numbers them: 0 to 9, A to H, J to M.
    static constexpr int kPortCount = 22;
    static constexpr const char kPortCharacters[] = "0123456789ABCDEFGHJKLM";

    // A category without name ends the reading of the list.
    void Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) override;
    void Clear() override;
    // Reads the file as DEXML::LoadDescriptionFile does and keeps it: the
    // ports make their elements from it when a page asks for them.
    bool LoadFile(const std::string& path, DEXML::DescriptionFault& fault);
    // Whether the ports may leave their elements for later: the file they
    // were read from is kept.
    bool KeepsDocument() const { return m_keeping; }

    // "PORT" and the i-th port character, or null (also for i outside 0 to 21).
    DEXML::CDexmlPort* GetPort(int i) const;
    DEXML::CZoltDexmlElement* GetPortDir() const { return FindChild("PortDir"); }
    DEXML::CZoltDexmlElement* GetPortMode() const { return FindChild("PortMode"); }
    DEXML::CZoltDexmlElement* GetOutput() const { return FindChild("Output"); }
    DEXML::CZoltDexmlElement* GetInput() const { return FindChild("Input"); }
    DEXML::CZoltDexmlElement* GetIsel() const { return FindChild("Isel"); }

private:
    std::shared_ptr<const CTalXmlDocument> m_document;
    bool m_keeping = false;
};
