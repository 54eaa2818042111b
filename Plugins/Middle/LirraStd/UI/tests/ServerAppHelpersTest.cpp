// The rules the server applications' pages share, without windows: a typed
// session count against the stored one, the SNMP trap objects following
// the trap counts, and the generated MQTT client ID.

#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"

#include <gtest/gtest.h>

namespace {

struct SessionCase {
    const char* what;
    int32_t stored;
    std::optional<int64_t> typed; // the edit's number as typed
    std::string calls;            // the document's calls, in order
    int32_t after;
};

std::string Apply(int32_t& stored, std::optional<int64_t> typed) {
    std::string calls;
    ApplySessionCount(
        stored, typed,
        [&](int n) { calls += "add " + std::to_string(n) + " at " + std::to_string(stored) + ";"; },
        [&](int n) { calls += "remove " + std::to_string(n) + " at " + std::to_string(stored) + ";"; });
    return calls;
}

// The count is set before sessions are added and after they are removed:
// the document numbers them from it.
TEST(ServerAppSessions, ATypedCountRegistersTheDifference) {
    const SessionCase cases[] = {
        {"more", 2, 4, "add 2 at 4;", 4},
        {"fewer", 4, 1, "remove 3 at 4;", 1},
        {"the same", 2, 2, "", 2},
        {"0: every session, and the count follows", 3, 0, "remove 3 at 3;", 0},
        {"0 when none is registered", 0, 0, "", 0},
        {"no number to take: nothing", 2, std::nullopt, "", 2},
        {"a negative count changes nothing", 2, -3, "", 2},
        {"a stored count below 0 has no session", -1, 2, "add 2 at 2;", 2},
        {"the largest count", 1, int64_t(UINT32_MAX), "add 2147483646 at 2147483647;", INT32_MAX},
    };
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t stored = c.stored;
        EXPECT_EQ(Apply(stored, c.typed), c.calls);
        EXPECT_EQ(stored, c.after);
    }
}

// The trap objects follow the sum of the two counts as shown: 0 -> more
// registers, more -> 0 unregisters, nothing else does.
TEST(ServerAppTraps, TheObjectsFollowTheSumOfTheCounts) {
    struct Step {
        uint64_t sum;
        std::optional<bool> call;
    };
    struct Case {
        const char* what;
        bool registered;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"cleared, then the old value typed back", true, {{0, false}, {12, true}}},
        {"3 then 30 from 0 registers once", false, {{3, true}, {30, std::nullopt}}},
        {"0 again", false, {{0, std::nullopt}}},
        {"from one count to another",
         true,
         {{5, std::nullopt}, {1, std::nullopt}, {0, false}, {0, std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTrapObjectsTracker tracker;
        tracker.Reset(c.registered);
        for (const Step& step : c.steps)
            EXPECT_EQ(tracker.Update(step.sum), step.call) << step.sum;
    }
}

TEST(ServerAppMqtt, TheGeneratedClientIdTakesTheFirstDeviceText) {
    struct Case {
        std::vector<std::string> devices;
        const char* id;
    };
    const Case cases[] = {
        {{"00-11-22-33-44-55"}, "MQTTClient001122334455"},
        {{}, "MQTTClient123456789ABC"},
        {{"", ""}, "MQTTClient123456789ABC"},
        {{"", "AA-BB-CC-DD-EE-FF", "00-11-22-33-44-55"}, "MQTTClientAABBCCDDEEFF"},
        {{"-----", "01-02-03-04-05-06"}, "MQTTClient010203040506"},
        {{" - ", "01-02"}, "MQTTClient0102"},
        {{" 00-11 "}, "MQTTClient0011"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneratedMqttClientId(c.devices), c.id) << testing::PrintToString(c.devices);
}

} // namespace
