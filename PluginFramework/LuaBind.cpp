#include "PluginFramework/LuaBind.h"

#include <cstring>

// Everything here is plain Lua C API code without C++ objects: the
// metamethods below may raise Lua errors (a getter's), which jump over them.

namespace LuaBind {
namespace Detail {

namespace {

// Private keys (their addresses) in the registry and in class metatables.
char g_classKeyField;
char g_methodsField;
char g_propertiesField;
char g_basesField;
char g_derivedField;
char g_lookupField; // true when the class's lookups need IndexObject
char g_errorKey;

const int kMaxBaseDepth = 32;

// What a class metatable holds: __name, __index, __newindex, __tostring and
// the private fields (key, methods, properties, derived, bases, lookup).
const int kMetatableFields = 10;

int AbsIndex(lua_State* L, int idx) {
    return idx > 0 || idx <= LUA_REGISTRYINDEX ? idx : lua_gettop(L) + idx + 1;
}

void PushPrivate(lua_State* L, int table, const void* field) {
    table = AbsIndex(L, table);
    lua_pushlightuserdata(L, const_cast<void*>(field));
    lua_rawget(L, table);
}

void SetPrivate(lua_State* L, int table, const void* field) {
    table = AbsIndex(L, table);
    lua_pushlightuserdata(L, const_cast<void*>(field));
    lua_insert(L, -2);
    lua_rawset(L, table);
}

// The metatable of the class of key, or nil.
void PushClassMetatable(lua_State* L, const void* key) {
    PushPrivate(L, LUA_REGISTRYINDEX, key);
}

// The class metatable of the object at idx pushed and its reference
// returned; null (nothing pushed) when idx holds no object of a bound class.
ObjectRef* PushObjectClass(lua_State* L, int idx) {
    idx = AbsIndex(L, idx);
    if (lua_type(L, idx) != LUA_TUSERDATA || lua_objlen(L, idx) != sizeof(ObjectRef))
        return nullptr;
    if (!lua_getmetatable(L, idx))
        return nullptr;
    ObjectRef* ref = static_cast<ObjectRef*>(lua_touserdata(L, idx));
    // Only a reference pushed by PushObject holds the address of the metatable it carries.
    if (lua_topointer(L, -1) != ref->metatable) {
        lua_pop(L, 1);
        return nullptr;
    }
    return ref;
}

// Follows the bases of the class whose metatable is at mt until the class of
// target, casting *object on the way.
bool UpCastTo(lua_State* L, int mt, void** object, const void* target, int depth) {
    mt = AbsIndex(L, mt);
    PushPrivate(L, mt, &g_classKeyField);
    const bool same = lua_touserdata(L, -1) == target;
    lua_pop(L, 1);
    if (same)
        return true;
    if (depth > kMaxBaseDepth || !lua_checkstack(L, 6))
        return false;
    PushPrivate(L, mt, &g_basesField);
    const int bases = lua_gettop(L);
    bool found = false;
    const int count = lua_istable(L, bases) ? static_cast<int>(lua_objlen(L, bases)) : 0;
    for (int i = 1; i <= count && !found; ++i) {
        lua_rawgeti(L, bases, i);
        lua_rawgeti(L, -1, 1); // the base's metatable
        lua_rawgeti(L, -2, 2); // its caster
        const Caster* caster = static_cast<const Caster*>(lua_touserdata(L, -1));
        void* cast = caster->cast(*object);
        if (UpCastTo(L, -2, &cast, target, depth + 1)) {
            *object = cast;
            found = true;
        }
        lua_pop(L, 3);
    }
    lua_pop(L, 1);
    return found;
}

enum LookupResult { kNotFound, kFoundValue, kFoundProperty };

// Looks the key at keyIdx up in the class of mt, then in its bases; pushes
// the value (or the property's getter) when found.
LookupResult Lookup(lua_State* L, int mt, int keyIdx, int depth) {
    mt = AbsIndex(L, mt);
    keyIdx = AbsIndex(L, keyIdx);
    if (depth > kMaxBaseDepth || !lua_checkstack(L, 6))
        return kNotFound;
    PushPrivate(L, mt, &g_methodsField);
    lua_pushvalue(L, keyIdx);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) {
        lua_remove(L, -2);
        return kFoundValue;
    }
    lua_pop(L, 2);
    PushPrivate(L, mt, &g_propertiesField);
    lua_pushvalue(L, keyIdx);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) {
        lua_remove(L, -2);
        return kFoundProperty;
    }
    lua_pop(L, 2);
    PushPrivate(L, mt, &g_basesField);
    const int bases = lua_gettop(L);
    const int count = static_cast<int>(lua_objlen(L, bases));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, bases, i);
        lua_rawgeti(L, -1, 1);
        const LookupResult found = Lookup(L, -1, keyIdx, depth + 1);
        if (found != kNotFound) {
            lua_replace(L, bases); // the value takes the bases' slot
            lua_settop(L, bases);
            return found;
        }
        lua_pop(L, 2);
    }
    lua_pop(L, 1);
    return kNotFound;
}

const char* ClassNameOf(lua_State* L, int mt) {
    lua_getfield(L, mt, "__name");
    const char* name = lua_tostring(L, -1); // kept alive by the metatable
    lua_pop(L, 1);
    return name ? name : "object";
}

// Pushes the name of the class of key ("object" when not registered).
void PushClassName(lua_State* L, const void* key) {
    PushClassMetatable(L, key);
    if (lua_istable(L, -1))
        lua_getfield(L, -1, "__name");
    else
        lua_pushnil(L);
    if (!lua_isstring(L, -1)) {
        lua_pop(L, 1);
        lua_pushliteral(L, "object");
    }
    lua_remove(L, -2);
}

// Pushes what the argument at idx is, for an error: its class or its Lua
// type; "no value" beyond the arguments (top).
void PushTypeName(lua_State* L, int idx, int top) {
    if (idx > top) {
        lua_pushliteral(L, "no value");
        return;
    }
    if (PushObjectClass(L, idx)) {
        lua_pushstring(L, ClassNameOf(L, lua_gettop(L)));
        lua_remove(L, -2);
        return;
    }
    lua_pushstring(L, luaL_typename(L, idx));
}

int IndexObject(lua_State* L) {
    if (!lua_getmetatable(L, 1))
        return 0;
    switch (Lookup(L, 3, 2, 0)) {
    case kFoundValue:
        return 1;
    case kFoundProperty:
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
        return 1;
    case kNotFound:
        break;
    }
    lua_pushnil(L);
    return 1;
}

int NewIndexObject(lua_State* L) {
    lua_getmetatable(L, 1);
    const char* className = ClassNameOf(L, lua_gettop(L));
    lua_pushvalue(L, 2);
    const char* member = lua_isstring(L, -1) ? lua_tostring(L, -1) : luaL_typename(L, 2);
    return luaL_error(L, "cannot assign '%s' of a %s object: its members are read-only", member, className);
}

int ObjectToString(lua_State* L) {
    const ObjectRef* ref = static_cast<const ObjectRef*>(lua_touserdata(L, 1));
    lua_getmetatable(L, 1);
    lua_pushfstring(L, "%s: %p", ClassNameOf(L, lua_gettop(L)), ref ? ref->object : nullptr);
    return 1;
}

// Method lookups of a class without properties and with one base at most
// (and bases alike) go through tables only: the metatable's __index is the
// class table, whose own metatable leads to the base's class table. Any other
// class looks up through IndexObject, which also finds properties and several
// bases. The class tables stay what a script sees and may add methods to.
bool NeedsIndexFunction(lua_State* L, int mt) {
    PushPrivate(L, mt, &g_lookupField);
    const bool needs = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return needs;
}

// baseMt is 0 for a class without a base.
void UseTableLookup(lua_State* L, int mt, int baseMt) {
    mt = AbsIndex(L, mt);
    baseMt = baseMt == 0 ? 0 : AbsIndex(L, baseMt);
    PushPrivate(L, mt, &g_methodsField);
    if (baseMt != 0) {
        lua_createtable(L, 0, 1);
        PushPrivate(L, baseMt, &g_methodsField);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
    }
    lua_setfield(L, mt, "__index");
}

// Switches the class of mt, and every class derived from it, to IndexObject.
void UseIndexFunction(lua_State* L, int mt, int depth) {
    mt = AbsIndex(L, mt);
    if (depth > kMaxBaseDepth || !lua_checkstack(L, 4))
        return;
    lua_pushboolean(L, 1);
    SetPrivate(L, mt, &g_lookupField);
    lua_pushcfunction(L, &IndexObject);
    lua_setfield(L, mt, "__index");
    PushPrivate(L, mt, &g_derivedField);
    const int derived = lua_gettop(L);
    const int count = static_cast<int>(lua_objlen(L, derived));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, derived, i);
        UseIndexFunction(L, -1, depth + 1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

} // namespace

void SetException(CallStatus& status, const char* what) {
    status.failure = kCallException;
    std::strncpy(status.message, what ? what : "", sizeof status.message - 1);
    status.message[sizeof status.message - 1] = '\0';
}

int RaiseCallError(lua_State* L, const CallStatus& status) {
    const int top = lua_gettop(L);
    const char* name = lua_tostring(L, lua_upvalueindex(2));
    const bool method = lua_toboolean(L, lua_upvalueindex(3)) != 0;
    if (!name)
        name = "?";
    luaL_where(L, 1);
    switch (status.failure) {
    case kCallBadArgument: {
        if (status.detail)
            lua_pushstring(L, status.detail);
        else {
            if (status.expected)
                lua_pushstring(L, status.expected);
            else
                PushClassName(L, status.classKey);
            PushTypeName(L, status.argument, top);
            lua_pushfstring(L, "%s expected, got %s", lua_tostring(L, -2), lua_tostring(L, -1));
            lua_replace(L, -3);
            lua_pop(L, 1);
        }
        const int number = method ? status.argument - 1 : status.argument;
        if (method && number == 0)
            lua_pushfstring(L, "calling '%s' on bad self (%s)", name, lua_tostring(L, -1));
        else
            lua_pushfstring(L, "bad argument #%d to '%s' (%s)", number, name, lua_tostring(L, -1));
        lua_remove(L, -2);
        break;
    }
    case kCallUnregisteredResult:
        lua_pushfstring(L, "'%s' returned an object of a class that is not registered", name);
        break;
    case kCallException:
    default:
        lua_pushfstring(L, "error in '%s': %s", name, status.message);
        break;
    }
    lua_concat(L, 2);
    return lua_error(L);
}

bool PushObject(lua_State* L, void* object, const void* key) {
    if (!object) {
        lua_pushnil(L);
        return true;
    }
    PushClassMetatable(L, key);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    ObjectRef* ref = static_cast<ObjectRef*>(lua_newuserdata(L, sizeof(ObjectRef)));
    ref->object = object;
    ref->key = key;
    ref->metatable = lua_topointer(L, -2);
    lua_insert(L, -2);
    lua_setmetatable(L, -2);
    return true;
}

bool ToObject(lua_State* L, int idx, const void* key, void** out) {
    const ObjectRef* ref = PushObjectClass(L, idx);
    if (!ref)
        return false;
    void* object = ref->object;
    // An object of the class asked for (most calls) needs no walk through the bases.
    const bool found = ref->key == key || UpCastTo(L, -1, &object, key, 0);
    lua_pop(L, 1);
    if (found)
        *out = object;
    return found;
}

void RecordError(lua_State* L, const char* message) {
    PushPrivate(L, LUA_REGISTRYINDEX, &g_errorKey);
    const bool first = lua_isnil(L, -1);
    lua_pop(L, 1);
    if (!first)
        return;
    lua_pushstring(L, message);
    SetPrivate(L, LUA_REGISTRYINDEX, &g_errorKey);
}

void RegisterClass(lua_State* L, const char* name, const void* key, const BaseInfo* bases, size_t count) {
    PushClassMetatable(L, key);
    const bool known = lua_istable(L, -1);
    lua_pop(L, 1);
    if (known)
        return;

    // The metatable's fields below, made room for at once: a table grown a
    // field at a time is rebuilt each time its size doubles.
    lua_createtable(L, 0, kMetatableFields);
    const int mt = lua_gettop(L);
    lua_pushstring(L, name);
    lua_setfield(L, mt, "__name");
    lua_pushlightuserdata(L, const_cast<void*>(key));
    SetPrivate(L, mt, &g_classKeyField);

    // The class table: its methods and constants, global under its name.
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setglobal(L, name);
    SetPrivate(L, mt, &g_methodsField);
    lua_newtable(L);
    SetPrivate(L, mt, &g_propertiesField);

    lua_newtable(L);
    SetPrivate(L, mt, &g_derivedField);

    lua_createtable(L, static_cast<int>(count), 0);
    const int baseList = lua_gettop(L);
    int slot = 0;
    bool indexFunction = false;
    for (size_t i = 0; i < count; ++i) {
        PushClassMetatable(L, bases[i].key);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_pushfstring(L, "a base class of '%s' is not registered before it", name);
            RecordError(L, lua_tostring(L, -1));
            lua_pop(L, 1);
            continue;
        }
        const int baseMt = lua_gettop(L);
        indexFunction = indexFunction || NeedsIndexFunction(L, baseMt);
        // The base learns of this class: a property it is given later changes both.
        PushPrivate(L, baseMt, &g_derivedField);
        lua_pushvalue(L, mt);
        lua_rawseti(L, -2, static_cast<int>(lua_objlen(L, -2)) + 1);
        lua_pop(L, 1);
        lua_createtable(L, 2, 0);
        lua_insert(L, -2);
        lua_rawseti(L, -2, 1);
        lua_pushlightuserdata(L, const_cast<Caster*>(bases[i].caster));
        lua_rawseti(L, -2, 2);
        lua_rawseti(L, -2, ++slot);
    }
    if (indexFunction || slot > 1) {
        UseIndexFunction(L, mt, 0);
    } else if (slot == 1) {
        lua_rawgeti(L, baseList, 1);
        lua_rawgeti(L, -1, 1);
        UseTableLookup(L, mt, -1);
        lua_pop(L, 2);
    } else {
        UseTableLookup(L, mt, 0);
    }
    SetPrivate(L, mt, &g_basesField);

    lua_pushcfunction(L, &NewIndexObject);
    lua_setfield(L, mt, "__newindex");
    lua_pushcfunction(L, &ObjectToString);
    lua_setfield(L, mt, "__tostring");

    SetPrivate(L, LUA_REGISTRYINDEX, key);
}

void SetMember(lua_State* L, const void* key, const char* name, bool property) {
    PushClassMetatable(L, key);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 2);
        lua_pushfstring(L, "the class of member '%s' is not registered", name);
        RecordError(L, lua_tostring(L, -1));
        lua_pop(L, 1);
        return;
    }
    PushPrivate(L, -1, property ? &g_propertiesField : &g_methodsField);
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
    if (property)
        UseIndexFunction(L, -1, 0);
    lua_pop(L, 2);
}

void PushClassTable(lua_State* L, const void* key) {
    PushClassMetatable(L, key);
    if (lua_istable(L, -1)) {
        PushPrivate(L, -1, &g_methodsField);
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    RecordError(L, "constants added to a class that is not registered");
    lua_newtable(L);
}

void PushConstantTable(lua_State* L, const char* name) {
    lua_getglobal(L, name);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setglobal(L, name);
}

namespace {

// Upvalues: the table of texts and the position of the last text handed out.
int NextText(lua_State* L) {
    const lua_Number position = lua_tonumber(L, lua_upvalueindex(2)) + 1;
    lua_rawgeti(L, lua_upvalueindex(1), int(position));
    if (lua_isnil(L, -1))
        return 1;
    lua_pushnumber(L, position);
    lua_replace(L, lua_upvalueindex(2));
    return 1;
}

} // namespace

int PushTextIterator(lua_State* L, const std::vector<std::string>& texts) {
    lua_createtable(L, int(texts.size()), 0);
    int position = 0;
    for (const std::string& text : texts) {
        lua_pushlstring(L, text.data(), text.size());
        lua_rawseti(L, -2, ++position);
    }
    lua_pushnumber(L, 0);
    lua_pushcclosure(L, &NextText, 2);
    return 1;
}

void SetDestructor(lua_State* L, lua_CFunction gc) {
    lua_newtable(L);
    lua_pushcfunction(L, gc);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
}

} // namespace Detail

bool TakeRegistrationError(lua_State* L, std::string& message) {
    lua_pushlightuserdata(L, &Detail::g_errorKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool recorded = lua_isstring(L, -1) != 0;
    if (recorded)
        message = lua_tostring(L, -1);
    lua_pop(L, 1);
    if (recorded) {
        lua_pushlightuserdata(L, &Detail::g_errorKey);
        lua_pushnil(L);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    return recorded;
}

} // namespace LuaBind
