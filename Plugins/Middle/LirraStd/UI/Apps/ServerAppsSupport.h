#pragma once

// What the windows of the FTP, HTTP, MQTT, Telnet and SNMP applications
// share: the way to an application's description element and model, the
// rule by which a typed session count registers and unregisters sessions,
// the transitions of the SNMP trap counts, the generated MQTT client ID,
// and the refusal of a name a list has already.

#include "Plugins/Middle/LirraStd/Model/LirraConfigs.h"
#include "Plugins/Middle/LirraStd/Model/ZoltDexmlNetKinds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpPageEngine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The application's element of the description ("HTTPd", "SNMP" ...); null
// when the description has none.
DEXML::CZoltDexmlNetApp* ServerAppElement(const CLirraStdDocument& document, const char* name);
// Rows' elements looked up under that element, found anew at each step.
GUI::ZoltpElementLookup ServerAppLookup(const CLirraStdDocument& document, const char* name);
// The spin box element of a parameter of the application; null when absent.
DEXML::CZoltDexmlSpinBox* ServerAppSpin(const CLirraStdDocument& document, const char* name, const char* key,
                                         const char* control);

// The application's model in the project data; null when there is none.
template <class M> M* ServerAppModel(const CLirraStdDocument& document, const char* name) {
    return dynamic_cast<M*>(FindAppModel(document, name));
}

// A list of records of the application's model, found anew at each use;
// null without the model.
template <class M, class R>
std::function<std::vector<R>*()> ServerAppRecords(const CLirraStdDocument& document, const char* name,
                                                  std::vector<R> M::*records) {
    return [&document, name, records]() -> std::vector<R>* {
        M* model = ServerAppModel<M>(document, name);
        return model ? &(model->*records) : nullptr;
    };
}

// ---- sessions

// The count a session edit holds as typed (CZoltpPageEngine::TypedNumber:
// a number of its range, else the one from before the edit; none: nothing
// to take) while the server is on, against the stored count: more registers
// the sessions above it (the count first, as the document numbers them from
// it), fewer unregisters the highest ones (then the count follows), 0
// unregisters every session and the count becomes 0, so that sessions and
// count always agree. A negative count changes nothing.
void ApplySessionCount(int32_t& stored, std::optional<int64_t> typed, const std::function<void(int)>& add,
                       const std::function<void(int)>& remove);

// ---- SNMP trap objects

// The agent's trap objects follow the sum of the two trap counts as shown:
// registered when it becomes more than 0, unregistered when it becomes 0.
// Reset says what is registered now.
class CTrapObjectsTracker {
public:
    void Reset(bool registered) { m_registered = registered; }
    // What to do for a new sum: register (true), unregister (false), nothing.
    std::optional<bool> Update(uint64_t sum);

private:
    bool m_registered = false;
};

// ---- MQTT

// The client ID made of the first non-empty device text (an Ethernet
// interface's MAC address) without its '-', after "MQTTClient"; a text of
// '-' and blanks only is passed over; "MQTTClient123456789ABC" without one.
std::string GeneratedMqttClientId(const std::vector<std::string>& deviceTexts);
// The same from the project's interfaces (PPP devices have no text).
std::string GeneratedMqttClientId(const std::vector<Lirra::Standard::CZoltNetIf>& interfaces);

// ---- lists

// True, after a warning that names it (message textId with one "%s"), when
// name is one of taken.
bool RefuseTakenName(UINT textId, const std::string& name, const std::vector<std::string>& taken);
// What a list's password column shows for every password.
std::string PasswordMask();

// The names of records, for a dialog that refuses a name taken.
template <class R> std::vector<std::string> RecordNames(const std::vector<R>& records, std::string R::*name) {
    std::vector<std::string> names;
    for (const R& record : records)
        names.push_back(record.*name);
    return names;
}
