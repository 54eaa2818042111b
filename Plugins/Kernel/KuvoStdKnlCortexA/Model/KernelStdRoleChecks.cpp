/*
 * Judges the texts of the kernel settings by the part they play in the generated C code and
 * returns one line per problem. CRoleCheck works in a fixed order: each text against its own role,
 * then ID names, then functions and control blocks, then expressions, which are looked up in the
 * names the earlier steps collected. A text that fails its role is noted by address and left out
 * of the later steps, so the configs must stay in place and unchanged during a run.
 * KernelStdExpressionProblem judges a single expression and learns about the project's names
 * through a callback.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdRoleChecks.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdConfigs.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdNames.h"

#include "PluginFramework/ZoltCLexis.h"
#include "PluginFramework/ZoltCRole.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <type_traits>
#include <unordered_map>

using namespace Kernel;
using namespace Kernel::Standard;
using namespace KernelStdKeys;
using Use = KernelStdExpressionUse;

namespace {

// ---------------------------------------------------------------------------
// Expressions

using Token = ZoltCToken;
using Kind = ZoltCTokenKind;

// An index past the end simply does not match, so callers may look ahead freely. The kind is
// compared too, so that a literal whose text happens to be equal is not taken for punctuation or a
// name.
bool Is(const std::vector<Token>& tokens, size_t at, const char* text) {
    return at < tokens.size() && tokens[at].text == text &&
           (tokens[at].kind == Kind::kPunct || tokens[at].kind == Kind::kName);
}

bool IsQualifier(const std::vector<Token>& tokens, size_t at) {
    return at < tokens.size() && tokens[at].kind == Kind::kName &&
           (tokens[at].text == "const" || tokens[at].text == "volatile" || tokens[at].text == "restrict");
}

// Whether a token after "(name)" can only be the operand of a cast.
bool CertainOperand(const Token& token) {
    // A + - * or & is left out because it may be a binary operator: "(A) + 1" is a sum when A is a
    // constant and a cast of +1 when A is a type.
    return token.kind != Kind::kPunct || token.text == "(" || token.text == "~" || token.text == "!";
}

// Whether it can be one (a cast's operand may also begin with + - * &).
bool PossibleOperand(const Token& token) {
    return CertainOperand(token) || token.text == "+" || token.text == "-" || token.text == "*" ||
           token.text == "&";
}

// A name of an expression and what stands around it.
struct Place {
    bool member = false;      // after . or ->, or a tag after struct, union or enum
    bool address = false;     // the operand of unary &
    bool called = false;      // followed by (
    bool indexed = false;     // followed by [, . or ->
    bool typeSlot = false;    // "(name)" with a cast's operand after it, or in sizeof (name)
    bool certainCast = false; // "(name)" with what can only be a cast's operand after it
    int arguments = -1;       // when called: 0 or 1 (the role takes no comma)
};

Place PlaceOf(const std::vector<Token>& tokens, size_t at) {
    Place place;
    // Members and tags live in name spaces of their own, so the flags below mean nothing for them
    // and keep their defaults.
    if (at > 0 && (Is(tokens, at - 1, ".") || Is(tokens, at - 1, "->") || Is(tokens, at - 1, "struct") ||
                   Is(tokens, at - 1, "union") || Is(tokens, at - 1, "enum"))) {
        place.member = true;
        return place;
    }
    // The & is unary at the start of the expression or after punctuation other than a closing ) or
    // ]. In "a & b" a name stands before it and in "(a) & b" a parenthesis, so both count as the
    // binary operator.
    place.address = at > 0 && Is(tokens, at - 1, "&") &&
                    (at == 1 || (tokens[at - 2].kind == Kind::kPunct && tokens[at - 2].text != ")" &&
                                 tokens[at - 2].text != "]"));
    place.called = Is(tokens, at + 1, "(");
    // Only "f()" counts as no argument; whatever else follows the parenthesis counts as one.
    if (place.called)
        place.arguments = Is(tokens, at + 2, ")") ? 0 : 1;
    place.indexed = Is(tokens, at + 1, "[") || Is(tokens, at + 1, ".") || Is(tokens, at + 1, "->");
    // Widens from the name over the rest of a type name, so that a pointer or qualified cast is
    // seen as one. For "(const T *) x" with T at index 2, open moves back to 1 and close forward
    // to 4, which leaves the two parentheses just outside.
    size_t open = at;
    while (open > 0 && IsQualifier(tokens, open - 1))
        --open;
    size_t close = at + 1;
    while (close < tokens.size() && (Is(tokens, close, "*") || IsQualifier(tokens, close)))
        ++close;
    if (open > 0 && Is(tokens, open - 1, "(") && Is(tokens, close, ")")) {
        // The parentheses of sizeof hold its operand and are no cast. They make a type slot
        // whatever follows, but never a certain cast, so that a constant may stand there as well.
        const bool inSizeof = open >= 2 && Is(tokens, open - 2, "sizeof");
        const bool operand = close + 1 < tokens.size() && PossibleOperand(tokens[close + 1]);
        place.typeSlot = inSizeof || operand;
        place.certainCast = !inSizeof && close + 1 < tokens.size() && CertainOperand(tokens[close + 1]);
    }
    return place;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// The largest object the 32-bit target holds, in bytes (PTRDIFF_MAX).
constexpr int64_t kLargestObject = INT32_MAX;

// The file that defines a name, or the compiler.
std::string OriginOf(const KernelStdDefinedName& name) {
    // An empty origin marks a name of the compiler itself, which has no file to show.
    return name.origin.empty() ? ZoltpSaid("C コンパイラ", "the compiler") : name.origin;
}

std::string Origin(const KernelStdDefinedName& name) {
    return " (" + OriginOf(name) + ")";
}

// What is wrong with a name of an expression at its place; "" when it will do.
std::string NameProblem(std::string_view name, const Place& place, Use use, const CKernelStdNames& defined,
                        const KernelStdProjectNames& project, bool undeclaredTaken) {
    // The order of the lookups matters: the project's ID names first, then what the headers
    // define, and only then the project's functions and control blocks. The first that knows the
    // name decides.
    const std::string shown = Quoted(name);
    // Shared by the project's IDs and the headers' constants. "(N) + 1" passes as a sum, but "(N)
    // x" does not, since there the name could only be a type.
    const auto constant = [&]() -> std::string {
        if (place.address || place.called || place.indexed || place.certainCast)
            return shown + ZoltpSaid(" は定数です。アドレスも呼び出しもメンバもありません。",
                                     " is a constant: it has no address, call or member.");
        return {};
    };
    // The callback may be empty; the names then count as unknown to the project.
    const KernelStdProjectName own = project ? project(name) : KernelStdProjectName::kOther;
    if (own == KernelStdProjectName::kId)
        return constant();
    if (const KernelStdDefinedName* known = defined.Find(name)) {
        switch (known->kind) {
        case KernelStdNameKind::kType:
            // A type is accepted in a cast or in sizeof, the places where C takes a type name.
            if (!place.typeSlot)
                return shown + ZoltpSaid(" は型の名前で、値ではありません", " is a type, not a value") +
                       Origin(*known) + ZoltpSaid("。", ".");
            return {};
        case KernelStdNameKind::kConstant:
            return constant();
        case KernelStdNameKind::kNullPointer:
            // Only a block size has to be an integer; for the other uses NULL is judged like an
            // ordinary constant.
            if (use == Use::kBlockSize)
                return shown +
                       ZoltpSaid(" はアドレスで、整数定数ではありません",
                                 " is an address, not an integer constant") +
                       Origin(*known) + ZoltpSaid("。", ".");
            return constant();
        case KernelStdNameKind::kEmpty:
            return shown + ZoltpSaid(" は何も表しません", " stands for nothing") + Origin(*known) +
                   ZoltpSaid("。", ".");
        case KernelStdNameKind::kFunctionMacro:
            // A macro named without a call has -1 arguments and so never matches. Neither does one
            // of two or more parameters, since at most one argument is counted.
            if (place.arguments != known->parameters)
                return shown + ZoltpSaid(" は引数 ", " is a macro of ") + std::to_string(known->parameters) +
                       ZoltpSaid(" 個のマクロです", " arguments") + Origin(*known) + ZoltpSaid("。", ".");
            return {};
        case KernelStdNameKind::kNoValue:
            return shown + ZoltpSaid(" は値になりません", " stands for no value") + Origin(*known) +
                   ZoltpSaid("。", ".");
        case KernelStdNameKind::kKernel:
            return shown + ZoltpSaid(" は ", " is a name ") + known->origin +
                   ZoltpSaid(" がカーネルのために定義する名前です。", " defines for the kernel.");
        case KernelStdNameKind::kDeclared:
            // The type slot lets "sizeof (table)" through: the size of a variable is a constant
            // even where its value is not.
            if (use == Use::kBlockSize && !place.typeSlot)
                return shown + ZoltpSaid(" は変数か関数で、整数定数ではありません", " is a variable or function, not an integer constant") +
                       Origin(*known) + ZoltpSaid("。", ".");
            return {};
        }
    }
    // Reached only when no header defines the name, so a header's definition outranks the
    // project's function or block.
    if (own == KernelStdProjectName::kFunction) {
        if (use == Use::kBlockSize)
            return shown + ZoltpSaid(" は関数で、整数定数ではありません。",
                                     " is a function, not an integer constant.");
        if (use == Use::kControlBlock)
            return shown + ZoltpSaid(" は関数で、制御ブロックのアドレスになりません。",
                                     " is a function: no control block's address.");
        // What is left is the use as information for an object. There "f" and "&f" are both the
        // function's address, which is a constant; the result of a call is not.
        if (place.called || place.indexed || place.certainCast)
            return shown + ZoltpSaid(" は関数です。呼び出しやメンバは定数になりません。",
                                     " is a function: a call or a member is no constant.");
        return {};
    }
    if (own == KernelStdProjectName::kBlock) {
        if (use == Use::kBlockSize)
            return shown + ZoltpSaid(" は変数で、整数定数ではありません。",
                                     " is a variable, not an integer constant.");
        // The block is a variable, so its value is not constant but its address is: "&ctl" passes
        // and "ctl" alone does not.
        if (!place.address)
            return shown +
                   ZoltpSaid(" はドライバの制御ブロックで、書けるのはそのアドレス &",
                             " is a driver's control block: only its address &") +
                   std::string(name) + ZoltpSaid(" だけです。", " can stand here.");
        return {};
    }
    // The caller sets undeclaredTaken when a name no header is known to declare should be
    // accepted; otherwise such a name ends here.
    if (own == KernelStdProjectName::kOther && !undeclaredTaken)
        return shown + ZoltpSaid(" を宣言するものが kernel_cfg.c の読み込むヘッダにありません。",
                                 " is declared by none of the headers kernel_cfg.c includes.");
    return {};
}

} // namespace

std::string KernelStdExpressionProblem(std::string_view text, KernelStdExpressionUse use,
                                       const CKernelStdNames& defined, const KernelStdProjectNames& project,
                                       uint32_t blocks, bool undeclaredTaken) {
    // The first problem found is the answer: the names from left to right, then the expression as
    // a whole, then the size of the pool. A bad name is thus reported by name before the
    // evaluation can stumble over it.
    const std::vector<Token> tokens = ZoltCSplitExpression(text);
    for (size_t at = 0; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        // The same test for a unary & as in PlaceOf, made here for each token because the operand
        // need not be a name, as in "&(x)".
        const bool unaryAmpersand = token.kind == Kind::kPunct && token.text == "&" &&
                                    (at == 0 || (tokens[at - 1].kind == Kind::kPunct &&
                                                 tokens[at - 1].text != ")" && tokens[at - 1].text != "]"));
        // Strings and addresses are valid constants for the other uses, so only a block size
        // refuses them.
        if (use == Use::kBlockSize && (token.kind == Kind::kString || unaryAmpersand))
            return ZoltpSaid("整数定数式ではありません (文字列かアドレス)。",
                             "not an integer constant expression (a string or an address).");
        if (token.kind != Kind::kName || ZoltIsC99Keyword(token.text))
            continue;
        const Place place = PlaceOf(tokens, at);
        // A member or tag is not looked up as a name; the evaluation below sees it with its type.
        if (place.member)
            continue;
        std::string problem = NameProblem(token.text, place, use, defined, project, undeclaredTaken);
        if (!problem.empty())
            return problem;
    }
    // Worked out with the types the headers declare; a struct none of them
    // completes is incomplete unless a header out of reach may.
    ZoltCIncompleteTypes incomplete;
    if (!undeclaredTaken)
        incomplete = [&defined](std::string_view tagged) { return defined.IsIncomplete(tagged); };
    const ZoltCEvaluation value = ZoltCEvaluateExpression(
        text, [&defined](std::string_view name) { return defined.TypeOf(name); }, incomplete);
    // Only block sizes have numeric limits. For the other uses the evaluation has the last word,
    // and its empty problem means the expression will do.
    if (!value.problem.empty() || use != Use::kBlockSize)
        return value.problem;
    // The pool's blocks lie in one array of the target: a size its constant
    // parts give is checked against the target's SIZE and largest object.
    if (!value.known)
        return {};
    // This check also guards the arithmetic below: a magnitude of at most 32 bits can be converted
    // to int64_t and raised by 7 without overflow.
    if (value.negative || value.magnitude < 1 || value.magnitude > UINT32_MAX)
        return ZoltpSaid("ブロックの大きさが 1～4294967295 ではありません。",
                         "a block size outside 1 to 4294967295.");
    // Blocks are counted in steps of 8 bytes: 13 becomes (13 + 7) / 8 * 8 = 16.
    const int64_t rounded = (int64_t(value.magnitude) + 7) / 8 * 8;
    // Dividing the limit avoids a product that could overflow 64 bits, and a count of 0 skips the
    // test instead of dividing by it. For 1000 blocks the limit is 2147483647 / 1000 = 2147483, so
    // a rounded size of 2147480 passes and 2147488 does not.
    if (blocks > 0 && rounded > kLargestObject / int64_t(blocks))
        return ZoltpSaid("ブロック ", "") + std::to_string(blocks) +
               ZoltpSaid(" 個が 1 つのオブジェクトの大きさ (最大 ",
                         " blocks of this size are more than one object holds (") +
               std::to_string(kLargestObject) + ZoltpSaid(" バイト) を超えます。", " bytes at most).");
    return {};
}

namespace {

// ---------------------------------------------------------------------------
// The project's names

// An object of the configs and how lines name it.
struct Named {
    // The object's type is erased so that one table can hold tasks, handlers and devices alike.
    // The pointer is not owned: the object must outlive the entry.
    const void* object = nullptr;
    // Called only when a line needs the name, so that objects without a problem cost no string.
    std::string (*name)(const void*) = nullptr;
    const char* key = nullptr;
    const char* declaration = nullptr; // a function or variable's, "%s" for its name

    std::string Name() const { return name(object); }
};

template <class T> std::string NameOf(const void* object) {
    // The cast is valid only for the type the pointer was made from; NamedObject keeps the two
    // together.
    return static_cast<const T*>(object)->GetObjectName();
}

std::string GeneralName(const void* object) {
    // The general settings are no object of a list: here the pointer is the name itself, a C
    // string.
    return static_cast<const char*>(object);
}

template <class T> Named NamedObject(const T& object, const char* key, const char* declaration = nullptr) {
    return {&object, &NameOf<T>, key, declaration};
}

// The names of the project, each with the first object that has it: open
// addressing over their places in one vector, so that a project of 100,000
// objects costs a few allocations, not one per name.
class CNameTable {
public:
    // Must come before the first Insert, because it empties the slots but not the entries. The
    // number of slots has to be a power of two for the mask to work, and is at least twice the
    // names: 20 names get 64 slots.
    void Reserve(size_t names) {
        m_entries.reserve(names);
        size_t slots = 16;
        while (slots < names * 2)
            slots *= 2;
        m_slots.assign(slots, Slot{});
    }

    const Named* Find(std::string_view name) const {
        if (m_slots.empty())
            return nullptr;
        const uint32_t hash = Hash(name);
        const size_t mask = m_slots.size() - 1;
        // Linear probing, ended by the first empty slot. Insert keeps at least half of the slots
        // empty, so the loop always ends; without that a missing name would circle forever.
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.entry == 0)
                return nullptr;
            // Comparing the stored hash first spares most text comparisons; the text still
            // decides, since different names may share a hash.
            if (slot.hash == hash && m_entries[slot.entry - 1].first == name)
                return &m_entries[slot.entry - 1].second;
        }
    }

    // The entry of name: named when it is new (true), else the one held.
    std::pair<const Named*, bool> Insert(std::string_view name, const Named& named) {
        // Grows before the table is more than half full: 16 slots take 8 names and the ninth
        // doubles them. This also covers a table that was never reserved, which has no slots at
        // all. It must precede the mask, which depends on the size.
        if ((m_entries.size() + 1) * 2 > m_slots.size())
            Grow();
        const uint32_t hash = Hash(name);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.entry == 0) {
                // The entry keeps a view of the name, not a copy, so the text must outlive the
                // table. Adding an entry may move the others, so a pointer returned earlier is
                // good only until the next Insert.
                m_entries.emplace_back(name, named);
                slot = {hash, uint32_t(m_entries.size())};
                return {&m_entries.back().second, true};
            }
            if (slot.hash == hash && m_entries[slot.entry - 1].first == name)
                return {&m_entries[slot.entry - 1].second, false};
        }
    }

private:
    // The hash is kept with the place so that growing never has to read the names again.
    struct Slot {
        uint32_t hash = 0;
        uint32_t entry = 0; // in m_entries, from 1; 0: empty
    };

    static uint32_t Hash(std::string_view name) { return uint32_t(std::hash<std::string_view>()(name)); }

    void Grow() {
        // After the swap old holds the filled slots and m_slots the larger empty table. An empty
        // table starts with 16 slots, as twice nothing would stay nothing.
        std::vector<Slot> old(std::max<size_t>(16, m_slots.size() * 2));
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.entry == 0)
                continue;
            // The names are known to differ, so the first empty slot will do without comparing.
            // Entries stay where they are, and only their slots move.
            size_t i = slot.hash & mask;
            while (m_slots[i].entry != 0)
                i = (i + 1) & mask;
            m_slots[i] = slot;
        }
    }

    std::vector<std::pair<std::string_view, Named>> m_entries;
    std::vector<Slot> m_slots;
};

// How kernel_cfg.c declares each function or variable a key names.
const std::pair<const char*, const char*> kDeclarations[] = {
    {kTask.key, "void %s(VP_INT exinf)"},
    {kCychdr.key, "void %s(VP_INT exinf)"},
    {kAlmhdr.key, "void %s(VP_INT exinf)"},
    {kIsr.key, "void %s(VP_INT exinf)"},
    {kDevhdr.key, "ER %s(ID devid, VP ctrblk)"},
    {kCtrblk.key, "KUVO_DEVCTL %s"},
    {kInthdr.key, "void %s(void)"},
    {kOvrhdr.key, "void %s(ID tskid, VP_INT exinf)"},
    {kIdlefunc.key, "void %s(void)"},
};

// Null for a key that is not in the table. Function compares declarations with strcmp, so a key
// passed on to it needs a row above.
const char* DeclarationOf(std::string_view key) {
    for (const auto& declaration : kDeclarations)
        if (key == declaration.first)
            return declaration.second;
    return nullptr;
}

// The parameters of those declarations: words of kernel_cfg.c after kernel_id.h.
const std::set<std::string>& DeclarationParameters() {
    // Worked out once from the table above, so a new declaration brings its parameters along. They
    // matter because an ID named exinf would be a macro that replaces the word in these
    // prototypes.
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        for (const auto& declaration : kDeclarations)
            for (std::string& name : ZoltCPrototypeParameters(declaration.second))
                all.insert(std::move(name));
        return all;
    }();
    return names;
}

std::string Declared(const char* declaration, std::string_view name) {
    std::string text = declaration;
    // Needs a "%s" in the declaration: without it find gives npos and replace throws.
    text.replace(text.find("%s"), 2, std::string(name));
    return text;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A driver without a control block: nothing, or NULL.
bool NoBlock(std::string_view text) {
    text = Trimmed(text);
    return text.empty() || text == "NULL";
}

// A driver's control block that kernel_cfg.c declares: a name alone or after
// '&' (the generator writes its address); "" for an expression or none.
std::string_view BlockName(std::string_view text) {
    // " & ctl " gives "ctl", while "&ctl[1]" and "NULL" give "". The result points into the text
    // passed in and lives no longer than it.
    text = Trimmed(text);
    if (!text.empty() && text.front() == '&') {
        text.remove_prefix(1);
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
    }
    if (text == "NULL" || !ZoltIsCIdentifier(text))
        return {};
    return text;
}

// The keys whose empty value the kernel's first checks report.
bool EmptyChecked(std::string_view key) {
    // An empty text under one of these keys still counts as failed, but Text writes no line for
    // it.
    static const std::unordered_set<std::string_view> keys = {
        kTskid.key, kTask.key,   kSemid.key,  kFlgid.key,  kDtqid.key, kMbxid.key, kMtxid.key,
        kMbfid.key, kPorid.key,  kMpfid.key,  kMpfexp.key, kMplid.key, kCycid.key, kCychdr.key,
        kAlmid.key, kAlmhdr.key, kOvrhdr.key, kInthdr.key, kIsr.key};
    return keys.count(key) != 0;
}

class CRoleCheck {
public:
    // The arguments are kept by reference, so they must outlive the check.
    CRoleCheck(const CKernelStdConfigs& configs, const CKernelStdNames& defined,
               const std::unordered_set<std::string>& reported, const CKernelStdNames& expressionNames,
               bool undeclaredTaken)
        : m_configs(configs), m_defined(defined), m_reported(reported), m_expressionNames(expressionNames),
          m_undeclaredTaken(undeclaredTaken) {}

    std::vector<std::string> Run() {
        const CKernelStdConfigs& c = m_configs;
        // Only an estimate to spare regrowth: a device can add two names to m_functions, and the
        // table grows by itself if they do not fit.
        size_t objects = 1;
        ForEachListed([&](const auto& list) { objects += list.size(); });
        m_ids.Reserve(objects);
        m_functions.Reserve(objects);
        // Roles, in the section's order; the overrun handler only as written.
        Texts(c.general);
        // Only the first overrun handler is looked at, and only while the overrun handler is
        // enabled; Functions applies the same condition.
        if (c.general.enable_ovr() && !c.overrunHandlers.empty())
            Texts(c.overrunHandlers.front());
        ForEachListed([&](const auto& list) {
            for (const auto& object : list)
                Texts(object);
        });
        // The order is fixed: Functions refuses names found among the IDs, and Expressions asks
        // for both. Expressions run earlier would find the project's own names undeclared.
        Ids();
        Functions();
        Expressions();
        // The lines are moved out, so a check object serves for one run.
        return std::move(m_lines);
    }

private:
    // Every list the generators write, in the section's order (overrun handlers aside).
    template <class F> void ForEachListed(F f) {
        const CKernelStdConfigs& c = m_configs;
        // The order of the lists sets the order of the lines and which of two objects with the
        // same ID counts as the first. A list added here takes part in the role, ID and expression
        // checks; functions have a list of their own.
        f(c.tasks);
        f(c.semaphores);
        f(c.eventFlags);
        f(c.dataQueues);
        f(c.mailboxes);
        f(c.mutexes);
        f(c.messageBuffers);
        f(c.rendezvousPorts);
        f(c.fixedMemPools);
        f(c.variableMemPools);
        f(c.cyclicHandlers);
        f(c.alarmHandlers);
        f(c.intHandlers);
        f(c.isrs);
        f(c.devs);
    }

    void Line(const std::string& object, const char* key, std::string_view value,
              const std::string& problem) {
        m_lines.push_back(ZoltpSettingLine("Kernel", object, {{key, std::string(value)}}, problem));
    }

    bool Reported(const std::string& object, const char* key) const {
        // The caller's entries must have this very form, object name, line feed and key; another
        // form would let a problem be reported twice.
        return !m_reported.empty() && m_reported.count(object + "\n" + key) != 0;
    }

    // A text in its role: a value that fails it takes no part in the checks after.
    void Text(const std::string& text, const ZoltKernelField& field,
              const std::function<std::string()>& object) {
        // Strings are left out here, as are fields whose role is no text; neither can fail, so
        // they stay usable.
        if (!field.role.IsText() || field.role.kind == ZoltCRoleKind::kString)
            return;
        // Projects repeat an expression's few values over many objects; names differ.
        const std::string problem = field.role.kind == ZoltCRoleKind::kExpression
                                        ? Remembered(std::string(field.key) + '\n' + text,
                                                     [&] { return ZoltCRoleProblem(field.role, text); })
                                        : ZoltCRoleProblem(field.role, text);
        if (problem.empty())
            return;
        // The address stands for this one field of this one object, so an equal text elsewhere is
        // judged on its own. It is noted before the returns below, so that an unreported failure
        // is kept out of the later checks too.
        m_failed.insert(&text);
        // The kernel's first checks name the first object of a list whose key
        // is empty; the others follow once it is filled in.
        if (text.empty() && EmptyChecked(field.key))
            return;
        // The name is built only now, after a problem is certain.
        const std::string name = object();
        if (!Reported(name, field.key))
            Line(name, field.key, text, problem);
    }

    template <class T> void Texts(const T& object) {
        ZoltVisitFields(object, [&](const ZoltKernelField& field, const auto& value) {
            // Decided at compile time: for numbers and flags the body is not even compiled, so it
            // may treat value as a string.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                // A pool sized directly writes no expression.
                if constexpr (std::is_same_v<T, CZoltFixedMemPool>)
                    if (object.direct() && std::strcmp(field.key, kMpfexp.key) == 0)
                        return;
                Text(value, field, [&] { return object.GetObjectName(); });
            }
        });
    }

    void Texts(const CZoltKernelStdGeneral& general) {
        general.VisitFields([&](const ZoltKernelField& field, const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                // The section name takes the place of an object name in the line. A key without a
                // section is not checked.
                const char* section = CZoltKernelStdGeneral::SectionOf(field.key);
                if (section)
                    Text(value, field, [section] { return std::string(section); });
            }
        });
    }

    // Must be given the config's own string: a copy has another address and would count as usable
    // even when the original failed.
    bool Usable(const std::string& text) const { return m_failed.count(&text) == 0; }

    // What check answers for a value, checked once per key: the keys of one
    // phase of checks name what the answer depends on besides the project's
    // names, which no phase changes.
    template <class Check> std::string Remembered(std::string key, Check check) {
        // Both phases share this map. Text starts its keys with the field's key and Expressions
        // with a number, which keeps an answer about the role apart from one about the names.
        const auto found = m_remembered.find(key);
        if (found != m_remembered.end())
            return found->second;
        std::string problem = check();
        m_remembered.emplace(std::move(key), problem);
        return problem;
    }

    std::string DefinedProblem(const KernelStdDefinedName& known) const {
        return ZoltpSaid("", "a name ") + OriginOf(known) + ZoltpSaid(" が定義する名前です。", " defines.");
    }

    // kernel_id.h's names: each once, none the headers define.
    void Ids() {
        ForEachListed([&](const auto& list) {
            for (const auto& object : list)
                ZoltVisitFields(object, [&](const ZoltKernelField& field, const auto& value) {
                    // Failed names are left out, so a malformed ID is neither reported again nor
                    // entered as the first holder of its name.
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                        if (field.role.kind == ZoltCRoleKind::kIdName && Usable(value))
                            Id(value, NamedObject(object, field.key));
                });
        });
    }

    void Id(const std::string& id, const Named& named) {
        // The tests run from the headers to the project and stop at the first hit, so an ID gets
        // one line at most. A refused ID is not entered, and expressions that use the name then
        // see the header's definition.
        if (const KernelStdDefinedName* known = m_defined.Find(id)) {
            Line(named.Name(), named.key, id, DefinedProblem(*known));
            return;
        }
        // A macro replaces every word after it: a member, tag or parameter too.
        if (const CZoltCSeenNames::Name* seen = m_defined.FindSeen(id)) {
            Line(named.Name(), named.key, id, ZoltCSeenNameProblem(*seen));
            return;
        }
        if (DeclarationParameters().count(id)) {
            Line(named.Name(), named.key, id,
                 ZoltCSeenNameProblem({CZoltCSeenNames::Kind::kWord, 0, "kernel_cfg.c", {}}));
            return;
        }
        // The first holder stays in the table and gets no line; each later object with the name
        // gets one that points back to the first.
        const auto [first, inserted] = m_ids.Insert(id, named);
        if (!inserted)
            Line(named.Name(), named.key, id,
                 first->Name() + " (" + first->key +
                     ZoltpSaid(") にも同じ ID 名があります。", ") has this ID name too."));
    }

    // kernel_cfg.c's functions and control blocks, in the order it declares them.
    void Functions() {
        const CKernelStdConfigs& c = m_configs;
        // Picks the one field of each object that has this key. Empty names are skipped, since
        // there is nothing to declare.
        const auto names = [&](const auto& list, const char* key) {
            for (const auto& object : list)
                ZoltVisitFields(object, [&](const ZoltKernelField& field, const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                        if (std::strcmp(field.key, key) == 0 && Usable(value) && !value.empty())
                            Function(value, NamedObject(object, key, DeclarationOf(key)));
                });
        };
        // The order decides which object counts as the first to declare a name, and so whose
        // declaration a conflict is measured against.
        names(c.tasks, kTask.key);
        names(c.cyclicHandlers, kCychdr.key);
        names(c.alarmHandlers, kAlmhdr.key);
        names(c.isrs, kIsr.key);
        for (const CZoltDev& dev : c.devs) {
            if (Usable(dev.devhdr()))
                Function(dev.devhdr(), NamedObject(dev, kDevhdr.key, DeclarationOf(kDevhdr.key)));
            // Only a plain name or its address makes a declared block. Another expression gives an
            // empty name here and is left to Expressions.
            const std::string_view block = BlockName(dev.ctrblk());
            // The bare name is looked up, but the whole text is passed along, so that a line shows
            // "&ctl" as the user entered it.
            if (!block.empty() && Usable(dev.ctrblk()))
                Function(block, NamedObject(dev, kCtrblk.key, DeclarationOf(kCtrblk.key)), dev.ctrblk());
        }
        names(c.intHandlers, kInthdr.key);
        if (c.general.enable_ovr() && !c.overrunHandlers.empty()) {
            const CZoltOverrunHandler& handler = c.overrunHandlers.front();
            if (Usable(handler.ovrhdr()))
                Function(handler.ovrhdr(), NamedObject(handler, kOvrhdr.key, DeclarationOf(kOvrhdr.key)));
        }
        // An empty text means no idle function. The section name itself serves as the object, with
        // GeneralName to read it back.
        const std::string& idle = c.general.sysidl();
        if (!idle.empty() && Usable(idle))
            Function(idle, {kGeneralElement, &GeneralName, kIdlefunc.key, DeclarationOf(kIdlefunc.key)});
    }

    // value: what the key holds, when it is more than the name.
    void Function(std::string_view name, const Named& named, std::string_view value = {}) {
        const std::string_view shown = value.empty() ? name : value;
        // IDs become macros in kernel_id.h, so a function of the same name would be replaced by
        // the ID. The refused name stays out of m_functions, which keeps the two tables disjoint.
        if (const Named* id = m_ids.Find(name)) {
            Line(named.Name(), named.key, shown,
                 ZoltpSaid("", "the ID name of ") + id->Name() + " (" + id->key +
                     ZoltpSaid(") の ID 名です。", ")."));
            return;
        }
        if (const KernelStdDefinedName* known = m_defined.Find(name)) {
            Line(named.Name(), named.key, shown, DefinedProblem(*known));
            return;
        }
        if (const std::string problem = ZoltCDeclarationNameProblem(name); !problem.empty()) {
            Line(named.Name(), named.key, shown, problem);
            return;
        }
        // Several objects may share one function as long as they declare it alike: a task and a
        // cyclic handler both take VP_INT exinf, while an interrupt handler takes nothing and
        // conflicts with them. The texts are compared, not the keys.
        const auto [first, inserted] = m_functions.Insert(name, named);
        if (inserted || std::strcmp(first->declaration, named.declaration) == 0)
            return;
        Line(named.Name(), named.key, shown,
             first->Name() + ZoltpSaid(" が ", " declares it as ") + Declared(first->declaration, name) +
                 ZoltpSaid(" と宣言します (", " (") + first->key +
                 ZoltpSaid(")。ここでは ", "); here it would be ") + Declared(named.declaration, name) +
                 ZoltpSaid(" です。", "."));
    }

    KernelStdProjectName Own(std::string_view name) const {
        // Complete only after Ids and Functions have run; until then a name of the project would
        // come out as kOther.
        if (m_ids.Find(name))
            return KernelStdProjectName::kId;
        if (const Named* declared = m_functions.Find(name))
            return std::strcmp(declared->key, kCtrblk.key) == 0 ? KernelStdProjectName::kBlock
                                                                : KernelStdProjectName::kFunction;
        return KernelStdProjectName::kOther;
    }

    // The expressions, against every name the project and the headers define.
    void Expressions() {
        ForEachListed([&](const auto& list) {
            using T = typename std::decay_t<decltype(list)>::value_type;
            for (const T& object : list)
                ZoltVisitFields(object, [&](const ZoltKernelField& field, const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                        // Skips texts that already failed their role and those the role itself
                        // treats as no value.
                        if (field.role.kind != ZoltCRoleKind::kExpression || !Usable(value) ||
                            field.role.IsNone(value))
                            return;
                        Use use = Use::kInformation;
                        uint32_t blocks = 1;
                        if constexpr (std::is_same_v<T, CZoltFixedMemPool>) {
                            // A pool sized directly has its numbers instead, and the expression it
                            // may still hold is not written.
                            if (object.direct())
                                return;
                            use = Use::kBlockSize;
                            // The count is needed because the limit is on the whole pool, not on
                            // one block.
                            blocks = object.blkcnt();
                        }
                        // "ctl" and "&ctl" end here, and so do an empty text and NULL. Something
                        // like "ctl + 1" goes on and is judged as a control block's address.
                        if constexpr (std::is_same_v<T, CZoltDev>) {
                            // A name alone is the block declared, checked with the functions.
                            if (!BlockName(value).empty() || NoBlock(value))
                                return;
                            use = Use::kControlBlock;
                        }
                        // The use and the count belong in the key because the answer depends on
                        // them: a size of 64 is fine for 10 blocks, but for 100000000 it exceeds
                        // the largest object.
                        const std::string problem = Remembered(
                            std::to_string(int(use)) + ' ' + std::to_string(blocks) + '\n' + value, [&] {
                                // Expressions use their own set of header names, which may differ
                                // from the one IDs and functions are checked against.
                                return KernelStdExpressionProblem(
                                    value, use, m_expressionNames,
                                    [this](std::string_view name) { return Own(name); }, blocks,
                                    m_undeclaredTaken);
                            });
                        if (!problem.empty())
                            Line(object.GetObjectName(), field.key, value, problem);
                    }
                });
        });
    }

    const CKernelStdConfigs& m_configs;
    const CKernelStdNames& m_defined;
    const std::unordered_set<std::string>& m_reported;
    const CKernelStdNames& m_expressionNames;
    const bool m_undeclaredTaken;
    std::vector<std::string> m_lines;
    // Addresses of strings inside the configs, valid while those do not change.
    std::unordered_set<const std::string*> m_failed;
    std::unordered_map<std::string, std::string> m_remembered;
    // Holds views of the configs' texts, as m_functions does; neither table owns a name.
    CNameTable m_ids;
    CNameTable m_functions; // and control blocks
};

} // namespace

std::vector<std::string> KernelStdCheckRoles(const CKernelStdConfigs& configs, const CKernelStdNames& defined,
                                             const std::unordered_set<std::string>& reported,
                                             const CKernelStdNames* expressionNames, bool undeclaredTaken) {
    // Without a separate set for expressions the one set of names serves for both. The check lives
    // only for this statement, which is enough because the lines are moved out of it.
    return CRoleCheck(configs, defined, reported, expressionNames ? *expressionNames : defined, undeclaredTaken)
        .Run();
}
