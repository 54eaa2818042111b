#pragma once

// The dialog in which one socket is made or changed: its ID, interface, IP
// version and protocol, its port (or, for a RAW socket, its Ethernet types),
// time-outs and buffers. Where the description gives buffer exponents the
// buffers are powers of two, set by their exponents. Sockets the stack made
// for its applications keep their ID, IP version and protocol.

#include "Plugins/Middle/LirraStd/Model/NetNumbers.h"
#include "Plugins/Middle/LirraStd/Model/ZoltSocket.h"

#include "PluginFramework/Gui/ZoltpDialog.h"

#include <cstdint>
#include <string>

// 2 to the power of an exponent, as the buffer is stored: the exponent taken modulo 32.
std::string SocketPowerOfTwoText(uint32_t exponent);

class CLirraStdDocument;

class CSocketEdit : public GUI::CZoltpDialog {
public:
    explicit CSocketEdit(CLirraStdDocument& document, CWnd* parent = nullptr);
    // The document the dialog was made for.
    CLirraStdDocument& Lirra() const { return m_document; }

    ~CSocketEdit() override;

    // The socket to edit, and the position of the socket it stands for in
    // the project (-1: a new one).
    void SetSocket(const Lirra::Standard::CZoltSocket& socket, int index = -1);
    Lirra::Standard::CZoltSocket& Object() { return m_socket; }

    // Refused while another socket has the ID.
    void OnOK() override;
    // Then the protocols the stack as installed lacks taken out, and the
    // buffers' mode.
    void ApplyDescription() override;
    void InitialSetup() override;

protected:
    // The enable table by external use, protocol and the special IDs.
    void OnStates() override;

private:
    GUI::ZoltpBindingTable Rows();
    void OfferInstalledProtocols();
    // Buffers set by their exponents where both exponents are described.
    void ApplyBufferMode();
    // The protocol of the selected entry: the description item of its text,
    // "ICMP" 1, "ICMPv6" 58; none without a selection or an item.
    bool SelectedProtocol(int32_t& protocol) const;
    void OnAddEtherType();
    void OnDeleteEtherType();
    void OnPowerChanged(int exponentId, int bufferId);

    CLirraStdDocument& m_document;
    bool m_powerMode = false;
    int m_index = -1;
    std::string m_originalId;
    Lirra::Standard::CZoltSocket m_socket;
};
