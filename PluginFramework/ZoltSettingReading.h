#pragma once

// One reading of the values a project stores, shared by every plug-in.
//
// A project value is read once, by one number reader with one overflow rule:
// the whole text (blanks around it aside) must be a value of the setting's
// type, and a value beyond the type is no value of it (never wrapped, never
// saturated). A value that is present but cannot be read is not replaced by a
// default in silence: the reader reports it to the read log of the project
// being read, and validation turns every such finding into a line naming the
// section, the object, the key, the text the project holds and what the
// setting allows, so that a headless run ends with status 1 instead of
// generating from a value the project does not hold.
//
// Validation lines of every plug-in share one format (ZoltpSettingLine):
//     [<section>] <object>: <key> = "<value>": <what is wrong>

#include "Platform/NumberReader.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// Numbers and booleans

// The program's one number reader (Platform/NumberReader.h), under the names
// the plug-ins read by.
using ZoltNumberSyntax = Platform::NumberSyntax;
using ZoltLeadingNumber = Platform::LeadingNumber;

// The whole text, blanks around it aside, as an integer from lowest to
// highest: decimal digits with an optional sign (a '-' only where lowest is
// below 0, a '+' anywhere), or with kDecimalOrHex "0x"/"0X" followed by
// hexadecimal digits, or with kHex hexadecimal digits ("0x"/"0X" allowed in
// front). False, value untouched, for anything else: no digits, other
// characters, blanks inside, a value beyond the range.
inline bool ZoltParseInteger(std::string_view text, int64_t lowest, int64_t highest, int64_t& value,
                             ZoltNumberSyntax syntax = ZoltNumberSyntax::kDecimal) {
    return Platform::ParseInteger(text, lowest, highest, value, syntax);
}

// The number a text begins with, where a text is read from its front by
// design (a field being typed into, corrected when it loses the focus; a
// file's version attribute): blanks, then a number by the rule above, up to
// the first character that is no part of it. kRead with value; kNone, value
// untouched, when the text does not begin with a number; kBelow / kAbove,
// value set to lowest / highest, when the number is past the range.
inline ZoltLeadingNumber ZoltParseLeadingInteger(std::string_view text, int64_t lowest, int64_t highest,
                                                 int64_t& value,
                                                 ZoltNumberSyntax syntax = ZoltNumberSyntax::kDecimal) {
    return Platform::ParseLeadingInteger(text, lowest, highest, value, syntax);
}

// A description's data number (item data of combo boxes, data of radio
// buttons and check boxes, addresses): decimal or hexadecimal, from the
// smallest 32-bit signed to the largest 32-bit unsigned value. fallback when
// the text is none.
int64_t ZoltParseDataNumber(std::string_view text, int64_t fallback = 0);

// "true", "false", "1" or "0", blanks around allowed; false for anything else.
bool ZoltParseBoolean(std::string_view text, bool& value);

// ---------------------------------------------------------------------------
// What a setting allows, as a line names it

struct ZoltSettingLimits {
    enum Kind {
        kInteger, // lowest..highest, or one of choices when there are any
        kBoolean, // true or false
        kText,    // a text code page 932 can hold, at most maxLength bytes (0: no limit)
        kBits,    // an unsigned integer of no bits but those of highest (attribute words)
    };
    Kind kind = kInteger;
    int64_t lowest = 0;
    int64_t highest = 0;
    std::vector<int64_t> choices;
    size_t maxLength = 0;

    static ZoltSettingLimits Range(int64_t lowest, int64_t highest);
    static ZoltSettingLimits Choices(std::vector<int64_t> choices);
    static ZoltSettingLimits Boolean();
    static ZoltSettingLimits Text(size_t maxLength = 0);
    static ZoltSettingLimits Bits(uint32_t mask);
    // The range of the C type T.
    template <class T> static ZoltSettingLimits Of();

    bool Allows(int64_t value) const;
    // What the setting allows in the plug-in's UI language: "0～65535",
    // "2, 6", "true / false", "0x01 | 0x02".
    std::string Describe() const;
};

template <class T> ZoltSettingLimits ZoltSettingLimits::Of() {
    if constexpr (std::is_same_v<T, bool>)
        return Boolean();
    else
        return Range(int64_t(std::numeric_limits<T>::min()), int64_t(std::numeric_limits<T>::max()));
}

// ---------------------------------------------------------------------------
// The read log

// A value the project holds that is no value of its setting.
struct ZoltReadFinding {
    std::string object; // as validation names it: "Socket ID_SOC1", "Clock"
    std::string key;    // the key, without "<xmlattr>."
    std::string text;   // the text as the project holds it
    ZoltSettingLimits limits;
};

// An object the reading left out because one read before it, of the same
// element, has the same identity: the project holds both, the model the first.
struct ZoltDroppedObject {
    std::string object;  // the object kept, as validation names it: "Task ID_MAIN_TASK"
    std::string element; // the element both are stored as: "Task"
    std::string key;     // the key of the identity they share: "CFG_TSKID"
    std::string value;   // that identity as the project holds it
    size_t kept = 0;     // the two elements' places among the section's elements of that name, from 1
    size_t dropped = 0;
    std::string detailKey; // a setting that tells the two apart (a handler's name), or ""
    std::string keptDetail;
    std::string droppedDetail;
};

// The findings of one project section's reading, kept by the plug-in's
// configs from the reading until validation reports them (or a save writes
// the values the model holds).
class CZoltReadLog {
public:
    void Clear() {
        m_findings.clear();
        m_held.clear();
        m_dropped.clear();
    }
    bool IsEmpty() const { return m_findings.empty() && m_dropped.empty(); }
    const std::vector<ZoltReadFinding>& GetFindings() const { return m_findings; }
    // A later finding for the same object and key replaces the earlier one.
    void Add(ZoltReadFinding finding);
    // The finding of the object's key, if any, taken out of the log: the
    // check of that key reports it with the setting's own limits.
    std::optional<ZoltReadFinding> Take(std::string_view object, std::string_view key);

    // A number read from a text that is not its plain decimal form ("80 ",
    // "+80", "080"), kept so that a line about the value shows the text the
    // project holds. No finding: the value was read.
    void Hold(std::string object, std::string key, std::string text);
    // The text held for the object's key; null when the value's own decimal is it.
    const std::string* HeldText(std::string_view object, std::string_view key) const;

    // An object the reading left out, in reading order.
    void Drop(ZoltDroppedObject dropped) { m_dropped.push_back(std::move(dropped)); }
    const std::vector<ZoltDroppedObject>& GetDropped() const { return m_dropped; }

private:
    std::vector<ZoltReadFinding> m_findings;
    std::vector<ZoltDroppedObject> m_dropped;
    std::vector<std::pair<std::pair<std::string, std::string>, std::string>> m_held;
};

// While one lives, the project readers of this plug-in report to log what they
// cannot read; the innermost scope of the thread is in force. Without a scope
// a reader takes its default silently (descriptions, options, tests).
class CZoltReadScope {
public:
    CZoltReadScope(CZoltReadLog& log, std::string object = std::string());
    CZoltReadScope(const CZoltReadScope&) = delete;
    CZoltReadScope& operator=(const CZoltReadScope&) = delete;
    ~CZoltReadScope();

    static CZoltReadScope* Current();
    CZoltReadLog& Log() const { return m_log; }
    const std::string& Object() const { return m_object; }
    void SetObject(std::string object) { m_object = std::move(object); }

private:
    CZoltReadLog& m_log;
    std::string m_object;
    CZoltReadScope* m_outer;
};

// While one lives, findings of the scope in force name object (restored after).
class CZoltReadObject {
public:
    explicit CZoltReadObject(std::string object);
    CZoltReadObject(const CZoltReadObject&) = delete;
    CZoltReadObject& operator=(const CZoltReadObject&) = delete;
    ~CZoltReadObject();

private:
    std::string m_saved;
    bool m_active = false;
};

// Reports a present value that is no value of its setting to the scope in
// force, if any. path is the key path the reader used ("<xmlattr>." and
// leading elements are dropped: the last part is the key).
void ZoltReportUnreadable(std::string_view path, std::string_view text, const ZoltSettingLimits& limits);
// Keeps the text of a number read that is not the number's decimal form in
// the log of the scope in force, if any (key as path above).
void ZoltNoteReadText(std::string_view path, std::string_view text, int64_t value);

// A path the project stores as UTF-8 (certificate and key files, HTTP
// contents), held in code page 932: true with held when code page 932 holds
// it exactly. A UTF-8 path it cannot hold is reported as unreadable text (the
// path shown with <U+00E9> for each such character; key as path above) and
// false, held untouched: the caller keeps the text as stored, which names no
// file, rather than one with '?' in its place, which could name another. A
// text that is no UTF-8 (code page 932 written by hand) is false, unreported.
bool ZoltReadStoredPath(std::string_view path, const std::string& stored, std::string& held);
// The text a path held in code page 932 is stored as: UTF-8, or the bytes as
// held when they are no code page 932 text (a path ZoltReadStoredPath kept as
// it was read), so that reading and storing again changes nothing.
std::string ZoltStoredPathText(const std::string& held);

// The typed reading of one stored text: true with value when the text is a
// value of T; false otherwise, reported as unreadable with T's range.
template <class T> bool ZoltReadSetting(std::string_view path, std::string_view text, T& value);

// ---------------------------------------------------------------------------
// Validation lines

// One key and the text its value is shown as.
struct ZoltKeyValue {
    std::string key;
    std::string value;
};

// "[<section>] <object>: <key> = "<value>", …: <problem>"; without keys
// "[<section>] <object>: <problem>". Values are shown on one line (control
// characters as \n, \t, \xNN).
std::string ZoltpSettingLine(const std::string& section, const std::string& object,
                             const std::vector<ZoltKeyValue>& keys, const std::string& problem);
// A value as a line shows it.
std::string ZoltpShownValue(std::string_view text);

// The problems every plug-in names, in the language of the plug-in's texts
// (English with its language library in use, else its built-in Japanese) and
// in code page 932 as every text of the program.
std::string ZoltpProblemUnreadable(const ZoltSettingLimits& limits); // "not an integer from 0 to 65535."
std::string ZoltpProblemOutside(const ZoltSettingLimits& limits);    // "outside 0 to 65535."
// Whether a text can name something in C: a C identifier that is no C99 keyword.
bool ZoltIsCIdentifier(std::string_view text);
std::string ZoltpProblemNotIdentifier(); // "not a C identifier."
std::string ZoltpProblemIncomplete();    // "not filled in completely." (a masked field)
std::string ZoltpProblemTooLong(size_t length, size_t maxLength);
// A text in the plug-in's UI language (English with its language library in
// use, else the built-in Japanese, given in UTF-8), in code page 932.
std::string ZoltpSaid(const char* japanese, const char* english);
// Whether the plug-in's UI texts are English (its language library in use).
bool ZoltpEnglishUi();
// A window's refusal of what was typed into a field: "<field>: "<text>" is <problem>".
std::string ZoltpEntryRefused(const std::string& field, const std::string& text, const std::string& problem);

// The line of a finding of the read log.
std::string ZoltpReadFindingLine(const std::string& section, const ZoltReadFinding& finding);

// ---------------------------------------------------------------------------

template <class T> bool ZoltReadSetting(std::string_view path, std::string_view text, T& value) {
    const ZoltSettingLimits limits = ZoltSettingLimits::Of<T>();
    if constexpr (std::is_same_v<T, bool>) {
        if (ZoltParseBoolean(text, value))
            return true;
    } else {
        static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "32-bit integers at most");
        int64_t v = 0;
        if (ZoltParseInteger(text, limits.lowest, limits.highest, v)) {
            value = T(v);
            ZoltNoteReadText(path, text, v);
            return true;
        }
    }
    ZoltReportUnreadable(path, text, limits);
    return false;
}
