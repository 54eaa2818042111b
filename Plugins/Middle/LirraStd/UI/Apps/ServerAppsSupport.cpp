/*
 * Holds the helpers the server application windows share: lookups that go from the document to a
 * description element, and small rules kept apart from the windows. The rules get their data as
 * arguments and act through callbacks or return values, so the calling page decides what is
 * registered or shown. The lookups give null when a step on the way is missing.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"

#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>
#include <climits>

DEXML::CZoltDexmlNetApp* ServerAppElement(const CLirraStdDocument& document, const char* name) {
    const DEXML::CZoltDexmlNetAppList* apps = document.GetLirraSettings().GetNetAppList();
    return apps ? apps->FindNetApp("", name) : nullptr;
}

GUI::ZoltpElementLookup ServerAppLookup(const CLirraStdDocument& document, const char* name) {
    // The returned function searches again when called; it refers to document and name, which must
    // both outlive it.
    return GUI::LookupUnder(
        [&document, name]() -> const DEXML::CZoltDexmlElement* { return ServerAppElement(document, name); });
}

DEXML::CZoltDexmlSpinBox* ServerAppSpin(const CLirraStdDocument& document, const char* name, const char* key,
                                         const char* control) {
    const DEXML::CZoltDexmlNetApp* app = ServerAppElement(document, name);
    DEXML::CZoltDexmlElement* element = app ? app->FindParameterControl(key, control) : nullptr;
    return element ? element->ToSpinBox() : nullptr;
}

// ---- sessions

void ApplySessionCount(int32_t& stored, std::optional<int64_t> typed, const std::function<void(int)>& add,
                       const std::function<void(int)>& remove) {
    if (!typed)
        return;
    // Clamping comes before the narrowing, so a number beyond 32 bits ends at the limit instead of
    // wrapping.
    const int32_t now = int32_t(std::clamp<int64_t>(*typed, INT32_MIN, INT32_MAX));
    // A count stored below 0 has no session registered.
    const int32_t old = std::max<int32_t>(stored, 0);
    // Compared with stored, not old: a stored -1 with 0 typed must get past this line to become 0,
    // though no session is removed.
    if (now == stored)
        return;
    if (now == 0) {
        if (old > 0)
            remove(old);
        stored = 0;
        return;
    }
    if (now < 0)
        return;
    if (now > old) {
        // Typing 5 over 3 stores 5 first, then adds 2.
        stored = now;
        add(now - old);
    } else if (now < old) {
        // Going from 5 to 3, remove(2) runs while the count is still 5, and 3 is stored
        // afterwards.
        remove(old - now);
        stored = now;
    } else {
        stored = now;
    }
}

// ---- SNMP trap objects

std::optional<bool> CTrapObjectsTracker::Update(uint64_t sum) {
    const bool wanted = sum > 0;
    // A change between two sums above 0, such as 2 to 3, is no transition and gives nothing to do.
    if (wanted == m_registered)
        return std::nullopt;
    m_registered = wanted;
    return wanted;
}

// ---- MQTT

std::string GeneratedMqttClientId(const std::vector<std::string>& deviceTexts) {
    const std::string prefix = "MQTTClient";
    for (const std::string& device : deviceTexts) {
        if (device.empty())
            continue;
        std::string digits = device;
        digits.erase(std::remove(digits.begin(), digits.end(), '-'), digits.end());
        const std::string id = prefix + GUI::Trim(digits);
        // A text like "--" leaves the bare prefix, so the next device is tried; "00-11-22" gives
        // "MQTTClient001122".
        if (id != prefix)
            return id;
    }
    return prefix + "123456789ABC";
}

std::string GeneratedMqttClientId(const std::vector<Lirra::Standard::CZoltNetIf>& interfaces) {
    std::vector<std::string> texts;
    // An interface without an Ethernet part adds an empty text, which the other overload skips.
    for (const Lirra::Standard::CZoltNetIf& netIf : interfaces)
        texts.push_back(netIf.ether() ? netIf.ether()->mac() : std::string());
    return GeneratedMqttClientId(texts);
}

// ---- lists

bool RefuseTakenName(UINT textId, const std::string& name, const std::vector<std::string>& taken) {
    if (std::find(taken.begin(), taken.end(), name) == taken.end())
        return false;
    GUI::ShowMessage(textId, {name}, MB_OK | MB_ICONWARNING);
    return true;
}

std::string PasswordMask() {
    CZoltpStaticModuleResource resources;
    return ZoltpLoadString(IDS_SA_PASSWORD_MASK);
}
