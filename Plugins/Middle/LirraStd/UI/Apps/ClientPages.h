#pragma once

// The pages of the stack's client applications and services: each its row
// of the table of pages, its rows and its own rules.

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/NetNumbers.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"

class CPageAppDNSc : public CAppPageOf<CLirraDnsc> {
public:
    CPageAppDNSc(CLirraStdDocument& document, CAppDocumentCalls& calls);
};

// Every load puts the ping sockets in line with the stored flag.
class CPageAppPing : public CAppPageOf<CLirraPing> {
public:
    CPageAppPing(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void OnLoaded() override;
};

// The boot function only while the BOOTP client replaces the DHCP client.
class CPageAppBOOTPc : public CAppPageOf<CLirraBootpc> {
public:
    CPageAppBOOTPc(CLirraStdDocument& document, CAppDocumentCalls& calls);

protected:
    void ApplyRules(bool on) override;
};

// The include file of another file system, or the drive and the limits of
// the simple one.
class CPageAppFfsys : public CAppPageOf<CLirraFfsys> {
public:
    CPageAppFfsys(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void OnLoaded() override;
    void OnSaved() override;

protected:
    void ApplyRules(bool on) override;
};

// The extended functions of the DHCP client and its sample task. The use
// box changes the sample task's objects and the client's sockets at once;
// the model's flag follows at the commit.
class CPageAppDHCPCli : public CAppPageOf<CLirraDhcpCli> {
public:
    CPageAppDHCPCli(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void ApplyDescription() override;
    void OnUseClicked() override;

protected:
    void ApplyRules(bool on) override;

private:
    void OnSampleClicked();
    // The sample task's objects and the client's sockets after a click.
    void SyncSampleTask();
};

// The SNTP client and its sample task.
class CPageAppSNTPc : public CAppPageOf<CLirraSntpc> {
public:
    CPageAppSNTPc(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void ApplyDescription() override;
    void OnUseClicked() override;

protected:
    void ApplyRules(bool on) override;

private:
    void OnSampleClicked();
    void SyncSampleTask();
};

// The SSL box shown only where SSL is installed; its flag is kept either way.
class CPageAppFTPc : public CAppPageOf<CLirraFtpc> {
public:
    CPageAppFTPc(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void OnLoaded() override;
};

class CPageAppPOP3c : public CAppPageOf<CLirraPop3c> {
public:
    CPageAppPOP3c(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void OnLoaded() override;

protected:
    void ApplyRules(bool on) override;
};

class CPageAppSMTPua : public CAppPageOf<CLirraSmtpua> {
public:
    CPageAppSMTPua(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void OnLoaded() override;
};

class CPageAppRSTP : public CAppPageOf<CLirraRSTP> {
public:
    CPageAppRSTP(CLirraStdDocument& document, CAppDocumentCalls& calls);
};

class CPageAppTFTPc : public CAppPageOf<CLirraTftpc> {
public:
    CPageAppTFTPc(CLirraStdDocument& document, CAppDocumentCalls& calls);
};

// The TCP buffers chosen as powers of two: an exponent spin beside each
// size in bytes; every change of a count or an exponent stores the page.
class CPageAppBSDwrp : public CAppPageOf<CLirraBSDwrp> {
public:
    CPageAppBSDwrp(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void InitialSetup() override;
    void OnLoaded() override;

protected:
    void ApplyRules(bool on) override;

private:
    void OnChanged();
};

// The exponent shown for a buffer of the BSD wrapper: a socket buffer's.
inline int BytesToExponent(int64_t bytes) {
    return SocketBufferExponent(bytes);
}

// A drop list of drive letters holding the stored text: the item of exactly
// that text, else the first beginning with it, else the first item.
void SelectDrive(CComboBox* box, const std::string& drive);
// The selected item's text; "C" without a selection.
std::string SelectedDrive(CComboBox* box);
