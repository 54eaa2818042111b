/*
 * Turns key events into lines of one append-mode file and checks each handed value against its
 * role on the way. The recording functions test the flag first, then join their fields with Tabbed
 * and pass the line to the shared Record, so no line is built while recording is off.
 * ZoltpAskDocument wraps a document's GetParam: the role line is written before the query, the
 * hand line after it, and the answer is returned unchanged.
 */
#include "PluginFramework/ZoltKeyRecord.h"

#include "PluginFramework/ZoltSettingReading.h"
#include "PluginFramework/ZoltpDocument.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The record file, opened at the first line and kept for the library's life;
// each line is written whole and flushed, so that the lines of the program
// and of every plug-in (each with its own copy of this file) keep their order.
struct Record {
    // Stays true when the file cannot be opened: values are still checked then, but Line drops
    // what it is given.
    bool on = false;
    std::FILE* file = nullptr;

    Record() {
        const char* path = std::getenv("KUVO_RECORD_KEYS");
        // A variable set to an empty text counts as not set.
        on = path && *path;
        if (on)
            file = std::fopen(path, "a");
    }
    ~Record() {
        if (file)
            std::fclose(file);
    }
    void Line(const std::string& line) {
        if (!file)
            return;
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        std::fflush(file);
    }
};

Record& TheRecord() {
    static Record record;
    return record;
}

std::string Tabbed(std::initializer_list<std::string_view> fields) {
    std::string line;
    for (std::string_view field : fields) {
        // No tab is added while the line is empty, so the first field must not be empty; callers
        // pass the event word there. Later empty fields keep their tab.
        if (!line.empty())
            line += '\t';
        line += field;
    }
    return line;
}

} // namespace

bool ZoltKeyRecording() {
    return TheRecord().on;
}

void ZoltRecordKeyRead(std::string_view key) {
    if (ZoltKeyRecording())
        TheRecord().Line(Tabbed({"read", key}));
}

void ZoltRecordKeyDone(std::string_view key) {
    if (ZoltKeyRecording())
        TheRecord().Line(Tabbed({"done", key}));
}

void ZoltRecordKeyRole(std::string_view key, const ZoltCRole& role) {
    if (ZoltKeyRecording())
        TheRecord().Line(Tabbed({"role", key, role.Describe()}));
}

void ZoltRecordField(std::string_view key, const ZoltCRole* role) {
    if (ZoltKeyRecording())
        TheRecord().Line(Tabbed({"field", key, role ? role->Describe() : "-"}));
}

void ZoltRecordHanded(std::string_view key, const ZoltCRole& role, std::string_view text) {
    if (!ZoltKeyRecording())
        return;
    const std::string shown = ZoltpShownValue(text);
    TheRecord().Line(Tabbed({"hand", key, role.Describe(), shown}));
    // The check takes the raw text, not its shown form; an empty problem means the role takes it.
    if (!ZoltCRoleProblem(role, text).empty())
        TheRecord().Line(Tabbed({"bad", key, role.Describe(), shown}));
}

void ZoltRecordHanded(std::string_view key, const ZoltCRole& role, int64_t value) {
    if (!ZoltKeyRecording())
        return;
    const std::string shown = std::to_string(value);
    TheRecord().Line(Tabbed({"hand", key, role.Describe(), shown}));
    if (!ZoltCRoleProblem(role, value).empty())
        TheRecord().Line(Tabbed({"bad", key, role.Describe(), shown}));
}

int ZoltpAskDocument(CZoltpDocument& document, const char* key, int valueType, int index, int mode,
                     void* value, CZoltpApp* requester) {
    if (!ZoltKeyRecording() || !key || mode != ZOLTP_MODE_QUERY)
        return document.GetParam(key, valueType, index, mode, value, requester);
    const ZoltCRole* role = document.RoleOf(key);
    if (role)
        ZoltRecordKeyRole(key, *role);
    const int answered = document.GetParam(key, valueType, index, mode, value, requester);
    if (answered && role && value) {
        if (valueType == ZOLTP_VALUE_TEXT) {
            const char* text = static_cast<const char*>(value);
            // The length is bounded by the buffer's size, so a text without a terminator is not
            // read past it.
            ZoltRecordHanded(key, *role, std::string_view(text, strnlen(text, ZOLTP_PARAM_TEXT_SIZE)));
        } else if (!role->IsText()) {
            // The queries answer a signed int: an unsigned type's value is
            // its bits.
            const int number = *static_cast<const int*>(value);
            // For example, an answer of -1 is recorded as 4294967295 when the type's lowest value
            // is 0, but as -1 for a signed integer type. Roles of other non-text kinds count as
            // unsigned.
            const bool isUnsigned = role->kind != ZoltCRoleKind::kInteger || ZoltCTypeLowest(role->type) == 0;
            ZoltRecordHanded(key, *role, isUnsigned ? int64_t(uint32_t(number)) : int64_t(number));
        }
    }
    return answered;
}
