#pragma once

// What a value of the project becomes in the C a generator writes: its C
// role. Every setting a generator script reads declares its role beside its
// key, type and limits; validation checks each value against it, so that a
// script is handed only values that are what the C around them needs, and
// the sources either compile and say what the project says, or the run ends
// with a line naming the key before the first file is written.
//
// The roles and what each accepts:
//   name        a function, handler or variable name, or a typed combo value:
//               a C identifier (ASCII letters, digits, '_', no digit first)
//               that is no keyword and no name the C implementation defines
//               (ZoltCImplementationNames.h: the compilers' keywords, macros
//               and built-ins, the standard headers' names). A name C merely
//               reserves ("__x", "_X") and none of them defines is taken
//   id          an ID name: as a name; the kernel also keeps it unique among
//               every ID its header defines
//   integer     a number, in the range of the C type it is written as
//   expression  a C expression: identifiers (no keyword of C or of a
//               compiler), integer and character constants, string
//               literals, operators and punctuators put together as C
//               does, brackets balanced and nested at most
//               ZoltCMaxExpressionNesting deep, at most 1000 prefix
//               operators, casts, brackets and ?: and 10000 binary
//               operators in all (clang's stack); no assignment, comma,
//               comment, newline, trigraph or character outside ASCII (a
//               string literal may hold any but a newline). Its constant
//               parts are worked out with C's types on the 32-bit target
//               (whose plain char is unsigned), and what gcc or clang refuse with -std=c99 -pedantic -Wall
//               -Wextra -Werror is refused: a division by zero, a shift
//               count outside the type, a signed overflow, a shift of a
//               negative value, brackets they ask for, a constant operand
//               of && or || other than 0 or 1, signed against unsigned,
//               an unsigned comparison with 0 that is always true or false,
//               sizeof of void (or of a struct no header completes, where
//               the caller knows the headers).
//               Blanks around it are ignored
//   header      the name between the quotes of #include "...": any text
//               without a control character (newline), '"' or trigraph, and
//               not ending in a backslash
//   string      any text: written through the C-literal writer
//   address     an unsigned 32-bit integer constant without a suffix:
//               decimal digits, or "0x" and hexadecimal digits
//   choice      one of a choice's data (a check box, radio button or combo
//               box): the number the description gives it
//   file        a file the generator reads (its bytes are written, never its
//               path): checked as the file itself when the project is validated
// An optional role takes an empty text (blanks only, for an expression) as
// "none", which the generator writes as its default (NULL, 0, no line).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ZoltCRoleKind : uint8_t {
    kName,
    kIdName,
    kInteger,
    kExpression,
    kHeader,
    kString,
    kAddress,
    kChoice,
    kFile,
};

// The C type an integer is written as (kernel_types.h's names in brackets).
enum class ZoltCType : uint8_t {
    kNone,
    kInt8,   // B
    kUInt8,  // UB
    kInt16,  // H
    kUInt16, // UH
    kInt32,  // W, INT, ER, ID, PRI
    kUInt32, // UW, UINT, ATR, RELTIM, SIZE (32-bit target)
};

struct ZoltCRole {
    ZoltCRoleKind kind = ZoltCRoleKind::kString;
    ZoltCType type = ZoltCType::kNone;
    bool optional = false;

    static constexpr ZoltCRole Name() { return {ZoltCRoleKind::kName}; }
    static constexpr ZoltCRole OptionalName() { return {ZoltCRoleKind::kName, ZoltCType::kNone, true}; }
    static constexpr ZoltCRole IdName() { return {ZoltCRoleKind::kIdName}; }
    static constexpr ZoltCRole Integer(ZoltCType type) { return {ZoltCRoleKind::kInteger, type}; }
    static constexpr ZoltCRole Expression() { return {ZoltCRoleKind::kExpression}; }
    static constexpr ZoltCRole OptionalExpression() {
        return {ZoltCRoleKind::kExpression, ZoltCType::kNone, true};
    }
    static constexpr ZoltCRole Header() { return {ZoltCRoleKind::kHeader, ZoltCType::kNone, true}; }
    static constexpr ZoltCRole String() { return {ZoltCRoleKind::kString}; }
    static constexpr ZoltCRole Address() { return {ZoltCRoleKind::kAddress}; }
    static constexpr ZoltCRole OptionalAddress() { return {ZoltCRoleKind::kAddress, ZoltCType::kNone, true}; }
    static constexpr ZoltCRole Choice() { return {ZoltCRoleKind::kChoice}; }
    static constexpr ZoltCRole File() { return {ZoltCRoleKind::kFile}; }

    // Whether the role is about a text (the others hold numbers).
    bool IsText() const;
    // Whether text is the role's "none": empty (blanks only for an expression) where optional.
    bool IsNone(std::string_view text) const;
    // The role as the key record and README name it: "name", "integer UB", "optional expression".
    std::string Describe() const;
};

// The role an entry of a setting table states: it has no default, so that an
// entry leaving its role out does not compile.
struct ZoltStatedRole : ZoltCRole {
    constexpr ZoltStatedRole(ZoltCRole role) : ZoltCRole(role) {}
};

// The range of a C type.
int64_t ZoltCTypeLowest(ZoltCType type);
int64_t ZoltCTypeHighest(ZoltCType type);
const char* ZoltCTypeName(ZoltCType type); // "UB", "W", ...

// What is wrong with text in the role, in the plug-in's UI language (code
// page 932), or "" when it is fine. Only what the text is by itself: a name
// that another setting also uses is the plug-in's check. A number's role
// takes the number's decimal text.
std::string ZoltCRoleProblem(const ZoltCRole& role, std::string_view text);
// The same for a number: "" when the role's C type holds it.
std::string ZoltCRoleProblem(const ZoltCRole& role, int64_t value);

// The pieces, for whoever needs one alone.
// Why the C implementation keeps name for itself ("a name stdint.h
// defines.", "a name the compiler defines."), or "" when it does not.
std::string ZoltCImplementationNameProblem(std::string_view name);
// Whether word is a keyword of a compiler beyond C99's (__attribute__, _Alignas).
bool ZoltIsCCompilerKeyword(std::string_view word);
// Whether word is a keyword of C99 or of a compiler: never a name.
bool ZoltIsCKeyword(std::string_view word);
// A name the role "name" takes: an identifier, no keyword, none the implementation defines.
bool ZoltIsCName(std::string_view name);
// "" when text is a C expression as the role "expression" takes it, else why not.
std::string ZoltCExpressionProblem(std::string_view text);
// Whether text holds a trigraph ("??" and one of = / ' ( ) ! < > -).
bool ZoltHasTrigraph(std::string_view text);

// Brackets (and ?: within ?:) an expression may nest: the compilers take 256
// with what a generator writes around the value.
inline constexpr int ZoltCMaxExpressionNesting = 240;

// A token of an expression the role "expression" took.
enum class ZoltCTokenKind : uint8_t { kEnd, kName, kNumber, kCharacter, kString, kPunct };
struct ZoltCToken {
    ZoltCTokenKind kind = ZoltCTokenKind::kEnd;
    std::string_view text;
};
// The tokens of text; none when the role refuses it.
std::vector<ZoltCToken> ZoltCSplitExpression(std::string_view text);

// The type a typedef name stands for, as its declaration writes it
// ("int32_t", "unsigned char", "struct t_msg *", "struct { int a[3]; }"), or
// "" when the caller knows none; the standard headers' integer types are
// known without it. Asked for "struct tag" or "union tag", the members of
// its body ("struct t_msg *msgque;"), "" when none is known. What sizeof and
// casts make of a name: a struct is laid out as the target's ABI lays it out.
using ZoltCTypeNames = std::function<std::string(std::string_view name)>;

// An expression worked out as the target's compiler does.
struct ZoltCEvaluation {
    std::string problem; // "" when the compiler takes it
    // Its value, when it is an integer constant expression whose parts are
    // all known: exact, in the range of its C type.
    bool known = false;
    bool negative = false;
    uint64_t magnitude = 0;
};
// Whether a struct, union or enum ("struct tag") is known to have no body
// anywhere the expression's file sees; none when nothing is known to be.
// sizeof refuses such a type and void, as the compilers do.
using ZoltCIncompleteTypes = std::function<bool(std::string_view tagged)>;

ZoltCEvaluation ZoltCEvaluateExpression(std::string_view text, const ZoltCTypeNames& types = {},
                                        const ZoltCIncompleteTypes& incomplete = {});
