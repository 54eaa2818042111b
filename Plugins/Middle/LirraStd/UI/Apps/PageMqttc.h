#pragma once

// The MQTT client: its client ID (typed, or generated from the first
// interface's MAC address), number of clients, message size, receive
// callback and buffers, and SSL. Each client's objects are registered again
// when a number is left and when the page is saved.

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"

class CPageAppMQTTc : public CAppPageOf<CLirraMqttc> {
public:
    CPageAppMQTTc(CLirraStdDocument& document, CAppDocumentCalls& calls);
    void OnLoaded() override;
    void OnSaving() override;
    void OnSaved() override;

protected:
    void ApplyRules(bool on) override;

private:
    void OnGenerateClicked();
    void OnNumberLeft(int id);

    int m_previousClients = 0; // the clients' count before a save
};
