/*
 * Edits the MQTT client settings and passes client counts to the document as they change. The
 * constructor gives the base the row table and an enable callback, then connects the generate box
 * and the four number boxes. A number goes to the model as soon as its box loses the focus, while
 * a save is bracketed by two hooks: the first notes the old client count, the second hands it to
 * SetMQTTcClients. The order matters, as the model holds only one count at a time.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/PageMqttc.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

using M = CLirraMqttc;
constexpr const char* kApp = "MQTTc";
constexpr const char* kIdChars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr UINT kTyping = ZB_LIVE_RANGE | ZB_KILLFOCUS | ZB_KILLFOCUS_LOWER | ZB_IME_OFF | ZB_SELECT_ON_FOCUS;

ZoltpBinding Number(int id, int spin, uint32_t M::*field, UINT text) {
    return AppRow(id, field, spin).Flags(kTyping).Style(ES_RIGHT).Text(text);
}

ZoltpBindingTable MqttcRows() {
    return {
        AppRow(IDC_MQTTC_AUTOID, &M::autoId).Text(IDS_SA_MQTTC_AUTOID),
        NoElement(AppRow(IDC_MQTTC_CLI_ID, &M::clientId))
            .Chars(kIdChars)
            .Flags(ZB_NO_TRIM | ZB_IME_OFF | ZB_SELECT_ON_FOCUS)
            .Text(IDS_SA_MQTTC_CLI_ID)
            .Width(160),
        Number(IDC_MQTTC_COUNT, IDC_MQTTC_COUNT_SPIN, &M::clientCount, IDS_SA_MQTTC_COUNT),
        Number(IDC_MQTTC_MSG_SIZE, IDC_MQTTC_MSG_SIZE_SPIN, &M::messageSize, IDS_SA_MQTTC_MSG_SIZE),
        NoElement(AppRow(IDC_MQTTC_CALLBACK, &M::receiveCallback))
            .Flags(ZB_NO_TRIM | ZB_IME_OFF | ZB_SELECT_ON_FOCUS)
            .Text(IDS_SA_MQTTC_CALLBACK)
            .Width(160),
        Number(IDC_MQTTC_RCV, IDC_MQTTC_RCV_SPIN, &M::receiveBuffers, IDS_SA_MQTTC_RCV),
        Number(IDC_MQTTC_SND, IDC_MQTTC_SND_SPIN, &M::sendBuffers, IDS_SA_MQTTC_SND),
        AppRow(IDC_MQTTC_SSL, &M::ssl).Text(IDS_SA_MQTTC_SSL),
    };
}

} // namespace

CPageAppMQTTc::CPageAppMQTTc(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_SA_MQTTC, IDS_SA_TAB_MQTTC, kApp, IDC_MQTTC_USE, nullptr, IDS_APP_ENABLE,
                  [](CAppDocumentCalls& calls, CLirraNetApp& app, bool use) {
                      // The callback captures nothing, so it reads the count from the application
                      // it is given; the cast relies on that being this page's model.
                      calls.SetMQTTcClients(use, int(static_cast<M&>(app).clientCount));
                  }},
                 MqttcRows()) {
    // Clearing the generate box puts typedClientId back, so it starts as the ID the model already
    // has.
    if (M* model = ServerAppModel<M>(Lirra(), kApp))
        model->typedClientId = model->clientId;
    MapCommand(IDC_MQTTC_AUTOID, [this] { OnGenerateClicked(); });
    // The id is captured by value, because the loop variable is gone when a handler runs.
    for (int id : {IDC_MQTTC_COUNT, IDC_MQTTC_MSG_SIZE, IDC_MQTTC_RCV, IDC_MQTTC_SND})
        MapControl(EN_KILLFOCUS, UINT(id), [this, id] { OnNumberLeft(id); });
}

void CPageAppMQTTc::OnLoaded() {
    ShowControl(IDC_MQTTC_SSL, Calls().IsSSLAvailable());
}

// If the model still holds 2 clients and the box says 5, 2 is kept here for OnSaved to pass on.
void CPageAppMQTTc::OnSaving() {
    if (const M* model = Model())
        m_previousClients = int(model->clientCount);
}

void CPageAppMQTTc::OnSaved() {
    if (const M* model = Model(); model && model->enable())
        Calls().SetMQTTcClients(true, m_previousClients);
}

void CPageAppMQTTc::ApplyRules(bool on) {
    const ZoltpBinding* row = Engine() ? Engine()->Row(IDC_MQTTC_AUTOID) : nullptr;
    DEXML::CZoltDexmlElement* element = row ? Engine()->Element(*row) : nullptr;
    DEXML::CZoltDexmlCheckBox* generate = element ? element->ToCheckBox() : nullptr;
    if (!on) {
        EnableControl(IDC_MQTTC_AUTOID, false);
        EnableControl(IDC_MQTTC_CLI_ID, false);
        return;
    }
    // The client ID can be typed only while generation is off; without a generate element both
    // boxes keep their state.
    if (generate) {
        EnableControl(IDC_MQTTC_AUTOID, generate->IsEnabled());
        EnableControl(IDC_MQTTC_CLI_ID, generate->IsEnabled() && !IsChecked(IDC_MQTTC_AUTOID));
    }
}

void CPageAppMQTTc::OnGenerateClicked() {
    UpdateControlStates();
    M* model = Model();
    CWnd* id = GetDlgItem(IDC_MQTTC_CLI_ID);
    if (!model || !id)
        return;
    model->autoId = IsChecked(IDC_MQTTC_AUTOID);
    if (model->autoId) {
        // The typed text must be read before the next line replaces it. With "node7" typed, a tick
        // keeps "node7" and shows the generated ID, and clearing the tick brings "node7" back.
        model->typedClientId = id->GetWindowText();
        id->SetWindowText(GeneratedMqttClientId(Lirra().GetLirraConfigs().interfaces));
    } else {
        id->SetWindowText(model->typedClientId);
    }
}

void CPageAppMQTTc::OnNumberLeft(int id) {
    M* model = Model();
    const CZoltpPageEngine* engine = Engine();
    if (!model || !engine || !engine->IsReady())
        return;
    const std::optional<int64_t> typed = engine->TypedNumber(id);
    if (!typed)
        return;
    // Read before the switch, which may overwrite the count.
    const int previous = int(model->clientCount);
    const uint32_t value = uint32_t(*typed);
    switch (id) {
    case IDC_MQTTC_COUNT:
        model->clientCount = value;
        break;
    case IDC_MQTTC_MSG_SIZE:
        model->messageSize = value;
        break;
    case IDC_MQTTC_RCV:
        model->receiveBuffers = value;
        break;
    // Stands for the send buffers, the last of the four mapped ids; a further number box needs its
    // own case.
    default:
        model->sendBuffers = value;
        break;
    }
    // Going from 3 clients to 5 passes 3; leaving another box with 3 clients also passes 3, the
    // unchanged count.
    Calls().SetMQTTcClients(true, id == IDC_MQTTC_COUNT ? previous : int(model->clientCount));
}
