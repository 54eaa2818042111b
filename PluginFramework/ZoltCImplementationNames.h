#pragma once

// The names the C implementation defines for itself, which a generated
// source cannot take for a function, variable or ID: the compilers' keywords
// in C99 mode, their predefined macros and the names they declare, and the
// macros and typedef names of the standard headers the generated sources
// include. The table is written by scripts/c-implementation-names.sh from
// what the host's compiler and the Cortex-A9's compilers say, not by hand;
// a name C merely reserves ("__x", "_X") and none of them defines is free.

#include <cstddef>
#include <cstdint>
#include <string_view>

// What a name is where an expression meets it.
enum class ZoltCNameKind : uint8_t {
    kKeyword,       // a keyword of the compiler: no operand, no declarator
    kDeclared,      // declared by the compiler (a built-in function or type)
    kType,          // a typedef name, or a macro that stands for a type
    kConstant,      // an object-like macro that stands for a value
    kNullPointer,   // NULL: a constant, but an address
    kEmpty,         // an object-like macro without a value (an include guard)
    kFunctionMacro, // a function-like macro, with its number of parameters
    kNoValue,       // an object-like macro that stands for no expression (an attribute)
};

struct ZoltCImplementationName {
    const char* name;
    const char* origin; // the standard header that defines it; null: the compiler
    ZoltCNameKind kind;
    uint8_t parameters; // a function-like macro's
};

// Every name of the table, sorted by name (byte order).
struct ZoltCImplementationNameList {
    const ZoltCImplementationName* first;
    size_t count;
    const ZoltCImplementationName* begin() const { return first; }
    const ZoltCImplementationName* end() const { return first + count; }
};
ZoltCImplementationNameList ZoltCImplementationNames();

// The entry of name, or null.
const ZoltCImplementationName* ZoltFindCImplementationName(std::string_view name);

// Whether name lies in a family of built-ins the compilers declare on
// demand ("__builtin_", "__sync_", "__atomic_"): each member the table does
// not list is the compiler's all the same.
inline bool ZoltIsCBuiltinFamily(std::string_view name) {
    for (std::string_view family : {"__builtin_", "__sync_", "__atomic_"})
        if (name.substr(0, family.size()) == family)
            return true;
    return false;
}
