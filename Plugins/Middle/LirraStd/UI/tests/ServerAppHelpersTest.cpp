// The rules the server applications' pages share, without windows: a typed
// session count against the stored one, the SNMP trap objects following
// the trap counts, and the generated MQTT client ID.

#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"

#include <gtest/gtest.h>

namespace {

struct SessionCase {
    const char* what;
    int32_t stored;
    const char* typed;
    SessionText kind;
    std::optional<uint32_t> upper;
    std::string calls; // the document's calls, in order
    int32_t after;
};

std::string Apply(int32_t& stored, const std::string& typed, SessionText kind,
                  std::optional<uint32_t> upper) {
    std::string calls;
    ApplySessionCount(
        stored, typed, kind, upper,
        [&](int n) { calls += "add " + std::to_string(n) + " at " + std::to_string(stored) + ";"; },
        [&](int n) { calls += "remove " + std::to_string(n) + " at " + std::to_string(stored) + ";"; });
    return calls;
}

// The count is set before sessions are added and after they are removed:
// the document numbers them from it.
TEST(ServerAppSessions, ATypedCountRegistersTheDifference) {
    const auto U = SessionText::Unsigned;
    const auto S = SessionText::Signed;
    const SessionCase cases[] = {
        {"more", 2, "4", U, std::nullopt, "add 2 at 4;", 4},
        {"fewer", 4, "1", U, std::nullopt, "remove 3 at 4;", 1},
        {"the same", 2, "2", U, std::nullopt, "", 2},
        {"blanks around", 2, " 3 ", U, std::nullopt, "add 1 at 3;", 3},
        {"0: every session, and the count follows", 3, "0", U, std::nullopt, "remove 3 at 3;", 0},
        {"empty: the same", 3, "", U, std::nullopt, "remove 3 at 3;", 0},
        {"0 when none is registered", 0, "", U, std::nullopt, "", 0},
        {"a sign reads as nothing", 2, "-3", U, std::nullopt, "remove 2 at 2;", 0},
        {"signed: a negative count changes nothing", 2, "-3", S, std::nullopt, "", 2},
        {"signed: digits up to the first other character", 1, "3x", S, std::nullopt, "add 2 at 3;", 3},
        {"above the range: left for the correction", 2, "40", U, 4u, "", 2},
        {"the range's end", 2, "4", U, 4u, "add 2 at 4;", 4},
        {"a stored count below 0 has no session", -1, "2", S, std::nullopt, "add 2 at 2;", 2},
        {"ten digits", 1, "9999999999", U, std::nullopt, "add 2147483646 at 2147483647;", INT32_MAX},
    };
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t stored = c.stored;
        EXPECT_EQ(Apply(stored, c.typed, c.kind, c.upper), c.calls);
        EXPECT_EQ(stored, c.after);
    }
}

// Emptying the field before typing a new count leaves the sessions and the
// count in step: the new count registers every session from 1.
TEST(ServerAppSessions, EmptyingThenTypingRegistersFromTheFirstSession) {
    int32_t stored = 2;
    std::string calls;
    for (const char* typed : {"", "3", "31", "3"})
        calls += Apply(stored, typed, SessionText::Unsigned, 4u);
    EXPECT_EQ(calls, "remove 2 at 2;add 3 at 3;");
    EXPECT_EQ(stored, 3);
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
