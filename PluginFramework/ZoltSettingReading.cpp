/*
 * Parses setting texts, states the limits their values must keep, and words the problems shown to
 * the user. Readers take no log as a parameter: they reach the innermost open CZoltReadScope
 * through one static pointer, so a scope has to be open before reading starts or reports are
 * dropped. Findings and original texts are stored in that scope's log under object and key, and
 * each finding carries its limits so that ZoltpReadFindingLine can word it later. Messages are
 * joined from Japanese and English fragments chosen by the plug-in's resources, with the Japanese
 * ones converted to code page 932.
 */
#include "PluginFramework/ZoltSettingReading.h"

#include "PluginFramework/ZoltCLexis.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Common/NativePath.h"
#include "Encoding/Babel.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

namespace {

// Space and the five controls from tab (0x09) to carriage return (0x0D), whatever the locale. The
// second byte of a code page 932 character starts at 0x40, so trimming by this test never cuts a
// character in half.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether the plug-in's texts are English: a language library gives its
// resources. Without one they are its built-in Japanese. What a line says
// follows the same table as the dialogs and strings around it, never the
// language asked for at start, so that a window speaks one language.
bool English() {
    const ZoltpModuleRecord& record = ZoltpGetModuleRecord();
    return record.resource && record.resource != record.builtIn;
}

std::string Said(const char* japanese, const char* english) {
    return ZoltpSaid(japanese, english);
}

// Gives "1, 2, 5" for 1, 2 and 5, and an empty string for no values.
std::string Joined(const std::vector<int64_t>& values) {
    std::string text;
    for (int64_t value : values)
        text += (text.empty() ? "" : ", ") + std::to_string(value);
    return text;
}

// The key of a reader's path: its last part, never the attribute marker.
std::string_view KeyOfPath(std::string_view path) {
    // "A.B.CFG_X" gives "CFG_X"; a path without a dot is the key itself. The result is a view into
    // path, so callers copy it before storing it.
    const size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

// Plain static storage: readers run on the one UI thread, and a plug-in
// library unloaded and loaded again keeps no thread-local block behind.
CZoltReadScope* t_scope = nullptr;

} // namespace

bool ZoltpEnglishUi() {
    return English();
}

// The Japanese argument is a UTF-8 literal and is converted here, because messages are joined with
// values held in code page 932. The English one is returned as it stands and so should stay ASCII.
std::string ZoltpSaid(const char* japanese, const char* english) {
    return English() ? english : babel::utf8_to_sjis_cp932(japanese);
}

// The range spans both signed and unsigned 32-bit numbers, from -2147483648 to 4294967295, which
// is why the result is 64 bits wide: -1 and 4294967295 stay different values. A caller cannot tell
// a failed parse from a text that holds the fallback's own number.
int64_t ZoltParseDataNumber(std::string_view text, int64_t fallback) {
    int64_t value = 0;
    return ZoltParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max(),
                            value, ZoltNumberSyntax::kDecimalOrHex)
               ? value
               : fallback;
}

// Surrounding blanks are ignored but case is not: " true " is read, "True" is refused. On false,
// value keeps what it held before.
bool ZoltParseBoolean(std::string_view text, bool& value) {
    const std::string_view t = Trimmed(text);
    if (t == "true" || t == "1") {
        value = true;
        return true;
    }
    if (t == "false" || t == "0") {
        value = false;
        return true;
    }
    return false;
}

ZoltSettingLimits ZoltSettingLimits::Range(int64_t lowest, int64_t highest) {
    ZoltSettingLimits limits;
    limits.lowest = lowest;
    limits.highest = highest;
    return limits;
}

ZoltSettingLimits ZoltSettingLimits::Choices(std::vector<int64_t> choices) {
    ZoltSettingLimits limits;
    // Allows looks values up with a binary search, so the list must be sorted; sorting also brings
    // duplicates together for unique. 4, 1, 4, 2 becomes 1, 2, 4 with lowest 1 and highest 4.
    std::sort(choices.begin(), choices.end());
    choices.erase(std::unique(choices.begin(), choices.end()), choices.end());
    // An empty list has no front or back to read. The limits then keep their default bounds, and
    // Allows goes by those instead of by choices.
    if (!choices.empty()) {
        limits.lowest = choices.front();
        limits.highest = choices.back();
    }
    limits.choices = std::move(choices);
    return limits;
}

ZoltSettingLimits ZoltSettingLimits::Boolean() {
    ZoltSettingLimits limits;
    limits.kind = kBoolean;
    limits.highest = 1;
    return limits;
}

// The mask is kept in highest, which is wider than 32 bits, so bit 31 stays a positive value
// there.
ZoltSettingLimits ZoltSettingLimits::Bits(uint32_t mask) {
    ZoltSettingLimits limits;
    limits.kind = kBits;
    limits.highest = mask;
    return limits;
}

ZoltSettingLimits ZoltSettingLimits::Text(size_t maxLength) {
    ZoltSettingLimits limits;
    limits.kind = kText;
    limits.maxLength = maxLength;
    return limits;
}

bool ZoltSettingLimits::Allows(int64_t value) const {
    if (kind == kBoolean)
        return value == 0 || value == 1;
    // With mask 0x05, the value 4 passes and 6 fails, because its bit 0x02 lies outside the mask.
    // Zero, no bits set, passes.
    if (kind == kBits)
        return value >= 0 && (value & ~highest) == 0;
    // A list of choices takes precedence over the bounds: with 1, 2, 4 the value 3 is refused
    // although it lies between lowest and highest.
    if (!choices.empty())
        return std::binary_search(choices.begin(), choices.end(), value);
    return value >= lowest && value <= highest;
}

std::string ZoltSettingLimits::Describe() const {
    switch (kind) {
    case kBoolean:
        return "true / false";
    // A maxLength of 0 means no stated limit, so there is nothing to describe.
    case kText:
        return maxLength ? Said("最大 ", "at most ") + std::to_string(maxLength) + Said(" バイト", " bytes")
                         : std::string();
    case kBits: {
        std::string bits;
        // Walks the mask from the lowest bit up: 0x05 gives "0x01 | 0x04". The counter is 64 bits
        // wide, so it can step past bit 31 and end the loop.
        for (int64_t bit = 1; bit <= highest; bit <<= 1) {
            if (!(highest & bit))
                continue;
            char text[24];
            std::snprintf(text, sizeof text, "0x%02llX", static_cast<unsigned long long>(bit));
            bits += (bits.empty() ? "" : " | ") + std::string(text);
        }
        return bits.empty() ? "0" : bits;
    }
    case kInteger:
        break;
    }
    if (!choices.empty())
        return Joined(choices);
    return std::to_string(lowest) + Said("～", " to ") + std::to_string(highest);
}

// Keeps one finding for an object and key: a setting read again replaces its earlier finding in
// place, so the order of first reports stays.
void CZoltReadLog::Add(ZoltReadFinding finding) {
    for (ZoltReadFinding& held : m_findings)
        if (held.object == finding.object && held.key == finding.key) {
            held = std::move(finding);
            return;
        }
    m_findings.push_back(std::move(finding));
}

std::optional<ZoltReadFinding> CZoltReadLog::Take(std::string_view object, std::string_view key) {
    for (auto it = m_findings.begin(); it != m_findings.end(); ++it)
        if (it->object == object && it->key == key) {
            // The finding is moved out before erase destroys its element. Taking also removes it,
            // so a second Take for the same object and key gives nothing.
            ZoltReadFinding finding = std::move(*it);
            m_findings.erase(it);
            return finding;
        }
    return std::nullopt;
}

void CZoltReadLog::Hold(std::string object, std::string key, std::string text) {
    for (auto& held : m_held)
        if (held.first.first == object && held.first.second == key) {
            held.second = std::move(text);
            return;
        }
    m_held.push_back({{std::move(object), std::move(key)}, std::move(text)});
}

// The pointer leads into the log's own storage, so it must not be kept across a later Hold, which
// may overwrite that text or move the entries. Null means no text was held.
const std::string* CZoltReadLog::HeldText(std::string_view object, std::string_view key) const {
    for (const auto& held : m_held)
        if (held.first.first == object && held.first.second == key)
            return &held.second;
    return nullptr;
}

// Scopes form a stack through m_outer: the new one becomes current and its destructor puts the
// outer one back. They must therefore end in the reverse order of their creation, as local
// variables do.
CZoltReadScope::CZoltReadScope(CZoltReadLog& log, std::string object)
    : m_log(log), m_object(std::move(object)), m_outer(t_scope) {
    t_scope = this;
}

CZoltReadScope::~CZoltReadScope() {
    t_scope = m_outer;
}

CZoltReadScope* CZoltReadScope::Current() {
    return t_scope;
}

// Renames the object of the current scope for as long as this one lives, so that findings of a
// nested object go under its own name. Without a scope it stays inactive and the destructor
// restores nothing.
CZoltReadObject::CZoltReadObject(std::string object) {
    if (CZoltReadScope* scope = CZoltReadScope::Current()) {
        m_saved = scope->Object();
        m_active = true;
        scope->SetObject(std::move(object));
    }
}

CZoltReadObject::~CZoltReadObject() {
    // The scope is looked up again, not remembered, so this object must end while the scope it
    // renamed is the current one.
    if (CZoltReadScope* scope = m_active ? CZoltReadScope::Current() : nullptr)
        scope->SetObject(std::move(m_saved));
}

void ZoltReportUnreadable(std::string_view path, std::string_view text, const ZoltSettingLimits& limits) {
    CZoltReadScope* scope = CZoltReadScope::Current();
    if (!scope)
        return;
    scope->Log().Add({scope->Object(), std::string(KeyOfPath(path)), std::string(text), limits});
}

// Holds the text only where writing the number back in decimal would change it: "0x10" read as 16
// is held, "16" is not.
void ZoltNoteReadText(std::string_view path, std::string_view text, int64_t value) {
    CZoltReadScope* scope = CZoltReadScope::Current();
    if (!scope || text == std::to_string(value))
        return;
    scope->Log().Hold(scope->Object(), std::string(KeyOfPath(path)), std::string(text));
}

bool ZoltReadStoredPath(std::string_view path, const std::string& stored, std::string& held) {
    // The conversion goes to a local first, so held changes only when the whole path could be
    // converted.
    std::string exact;
    if (babel::utf8_to_sjis_cp932_exact(stored, exact)) {
        held = std::move(exact);
        return true;
    }
    // Going to Unicode and back unchanged shows that the bytes are proper UTF-8, so the path
    // really holds characters code page 932 lacks and is reported. Other bytes give false without
    // a finding, and the caller decides what they are.
    if (babel::unicode_to_utf8(babel::utf8_to_unicode(stored)) == stored)
        ZoltReportUnreadable(path, DescribeNativePath(stored), ZoltSettingLimits::Text());
    return false;
}

std::string ZoltStoredPathText(const std::string& held) {
    const std::string utf8 = babel::sjis_cp932_to_utf8(held);
    std::string back;
    // Some characters have two codes in code page 932, so the way back may give other bytes. UTF-8
    // is used only when it restores held exactly; otherwise the held bytes are returned unchanged.
    return babel::utf8_to_sjis_cp932_exact(utf8, back) && back == held ? utf8 : held;
}

namespace {

// Whether the bytes are code page 932 text: converted to Unicode, no unit
// became the replacement '?'.
bool IsCp932(const std::string& bytes) {
    // A '?' already in the text appears on both sides of the comparison, so only additional ones,
    // made by the conversion, tell of bytes that are no character. A second byte is never '?'
    // (0x3F), so counting raw bytes is sound.
    const std::u16string wide = babel::sjis_cp932_to_unicode(bytes);
    return std::count(wide.begin(), wide.end(), babel::wide_replacement) ==
           std::count(bytes.begin(), bytes.end(), babel::narrow_replacement);
}

// The bytes as code page 932 text: the characters it has kept, every other byte as \xNN.
std::string Cp932OrEscaped(const std::string& bytes) {
    std::string shown;
    char escaped[8];
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char u = static_cast<unsigned char>(bytes[i]);
        const size_t length = babel::is_cp932_lead_byte(u) && i + 1 < bytes.size() ? 2 : 1;
        const std::string character = bytes.substr(i, length);
        // When a pair is no character, only its first byte is escaped and the loop goes on with
        // the second, which may be a character by itself or start one.
        if (u < 0x80 || IsCp932(character)) {
            shown += character;
            i += length - 1;
        } else {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
            shown += escaped;
        }
    }
    return shown;
}

} // namespace

std::string ZoltpShownValue(std::string_view text) {
    // A value is shown as the project holds it: code page 932 as it is, a
    // text in UTF-8 (a file edited as such) as the characters it holds,
    // any other byte as \xNN, never as '?'.
    std::string held(text);
    std::string converted;
    // Code page 932 is tried first, so bytes that fit both encodings are shown as code page 932.
    // UTF-8 comes next, and escaping is left for bytes that fit neither.
    if (!IsCp932(held))
        held = babel::utf8_to_sjis_cp932_exact(held, converted) ? converted : Cp932OrEscaped(held);
    std::string shown;
    shown.reserve(held.size());
    for (size_t i = 0; i < held.size(); ++i) {
        const char c = held[i];
        const unsigned char u = static_cast<unsigned char>(c);
        if (babel::is_cp932_lead_byte(u) && i + 1 < held.size()) {
            // The second byte of a character may look like any single-byte one.
            shown += held.substr(i, 2);
            ++i;
        } else if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else if (u < 0x20 || u == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

// Section CPU, object task1, key CFG_X and value 99 give: [CPU] task1: CFG_X = "99": and then the
// problem. Without object and keys it is [CPU]: and the problem. Values, object and problem go
// through ZoltpShownValue, so a line break in them cannot split the line.
std::string ZoltpSettingLine(const std::string& section, const std::string& object,
                             const std::vector<ZoltKeyValue>& keys, const std::string& problem) {
    std::string line = "[" + section + "]";
    if (!object.empty())
        line += " " + ZoltpShownValue(object);
    line += ":";
    for (size_t i = 0; i < keys.size(); ++i)
        line += (i ? ", " : " ") + keys[i].key + " = \"" + ZoltpShownValue(keys[i].value) + "\"";
    if (!keys.empty())
        line += ":";
    return line + " " + ZoltpShownValue(problem);
}

// Words a text that could not be read as a value at all, while ZoltpProblemOutside words a value
// that was read but is not allowed. The limits stand between two fragments because Japanese and
// English put their words on different sides of them; an empty fragment means that language has
// nothing there.
std::string ZoltpProblemUnreadable(const ZoltSettingLimits& limits) {
    switch (limits.kind) {
    case ZoltSettingLimits::kBoolean:
        return Said("true か false ではありません。", "neither true nor false.");
    case ZoltSettingLimits::kText:
        return Said("コードページ932で表せない文字を含みます。",
                    "holds a character code page 932 cannot hold.");
    case ZoltSettingLimits::kBits:
        return Said("ビット ", "not an integer of the bits ") + limits.Describe() +
               Said(" からなる整数ではありません。", ".");
    case ZoltSettingLimits::kInteger:
        break;
    }
    if (!limits.choices.empty())
        return Said("どの選択肢 (", "not a number among ") + limits.Describe() +
               Said(") の数値でもありません。", ".");
    return Said("", "not an integer from ") + limits.Describe() + Said(" の整数ではありません。", ".");
}

std::string ZoltpProblemOutside(const ZoltSettingLimits& limits) {
    // Choices are tested before the kinds, as the bounds of a list would wrongly suggest that the
    // numbers between them are allowed.
    if (!limits.choices.empty())
        return Said("どの選択肢 (", "none of ") + limits.Describe() + Said(") でもありません。", ".");
    if (limits.kind == ZoltSettingLimits::kText)
        return Said("", "longer than ") + limits.Describe() + Said(" を超えています。", ".");
    if (limits.kind == ZoltSettingLimits::kBits)
        return Said("ビット ", "has bits other than ") + limits.Describe() +
               Said(" 以外のビットがあります。", ".");
    return Said("範囲 ", "outside ") + limits.Describe() + Said(" の外です。", ".");
}

std::string ZoltpProblemIncomplete() {
    return Said("すべての桁が入力されていません。", "not filled in completely.");
}

// In English, field Stack with text 99 reads: Stack: "99" is not an integer from 1 to 16. The
// problem supplies the rest of the sentence with its full stop, so it has to be in the same
// language.
std::string ZoltpEntryRefused(const std::string& field, const std::string& text, const std::string& problem) {
    return Said("「", "") + field + Said("」の値 \"", ": \"") + ZoltpShownValue(text) +
           Said("\" は", "\" is ") + problem;
}

bool ZoltIsCIdentifier(std::string_view text) {
    // The empty test comes first because text[0] is read next. The word must reach the end of the
    // text: "a-b" stops at 1 of 3 and is refused, and so is a keyword such as "int".
    return !text.empty() && ZoltIsCLetter(text[0]) && ZoltCWordEnd(text, 0) == text.size() &&
           !ZoltIsC99Keyword(text);
}

std::string ZoltpProblemNotIdentifier() {
    return Said("C の識別子ではありません。", "not a C identifier.");
}

// Lengths are in bytes, so a double-byte character counts as two.
std::string ZoltpProblemTooLong(size_t length, size_t maxLength) {
    return std::to_string(length) + Said(" バイトです (最大 ", " bytes long; at most ") +
           std::to_string(maxLength) + Said(" バイト)。", ".");
}

std::string ZoltpReadFindingLine(const std::string& section, const ZoltReadFinding& finding) {
    return ZoltpSettingLine(section, finding.object, {{finding.key, finding.text}},
                            ZoltpProblemUnreadable(finding.limits));
}
