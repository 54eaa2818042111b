#pragma once

#include <cstdint>
#include <string>

// Field lists of the model classes: F(type, field, initial value). Each field
// gets a read accessor under its own name, a setter set_<field> and a member
// m_<field>; ZOLT_FIELD_RESET and ZOLT_FIELD_COPY give its reset and copy.
// The types: TEXT, INT (signed 32-bit), UINT or U32 (unsigned 32-bit), U16
// (unsigned 16-bit) and BOOL; a list with a type of its own defines
// ZOLT_FIELD_TYPE_<type> (the member) and ZOLT_FIELD_ARG_<type> (the setter's
// argument) for it.
#define ZOLT_FIELD_TYPE_TEXT std::string
#define ZOLT_FIELD_TYPE_INT int32_t
#define ZOLT_FIELD_TYPE_UINT uint32_t
#define ZOLT_FIELD_TYPE_U32 uint32_t
#define ZOLT_FIELD_TYPE_U16 uint16_t
#define ZOLT_FIELD_TYPE_BOOL bool
#define ZOLT_FIELD_ARG_TEXT const std::string&
#define ZOLT_FIELD_ARG_INT int32_t
#define ZOLT_FIELD_ARG_UINT uint32_t
#define ZOLT_FIELD_ARG_U32 uint32_t
#define ZOLT_FIELD_ARG_U16 uint16_t
#define ZOLT_FIELD_ARG_BOOL bool
#define ZOLT_FIELD_ACCESSORS(type, field, init)                                                              \
    ZOLT_FIELD_ARG_##type field() const {                                                                    \
        return m_##field;                                                                                    \
    }                                                                                                        \
    void set_##field(ZOLT_FIELD_ARG_##type value) {                                                          \
        m_##field = value;                                                                                   \
    }
#define ZOLT_FIELD_MEMBER(type, field, init) ZOLT_FIELD_TYPE_##type m_##field = init;
#define ZOLT_FIELD_RESET(type, field, init) m_##field = init;
#define ZOLT_FIELD_COPY(type, field, init) m_##field = other.m_##field;

// In a Lua class binding (LuaBind::CModule::Class), the field's read
// accessor as a method of the same name of the class named Bound.
#define ZOLT_FIELD_LUA_METHOD(type, field, init) .Method(#field, &Bound::field)
