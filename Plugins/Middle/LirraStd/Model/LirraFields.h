#pragma once

#include <cstdint>
#include <string>

// Field lists of the stack's model classes: F(type, field, initial value)
// with the type TEXT, INT (signed 32-bit), UINT (unsigned 32-bit) or BOOL.
// Each field gets a read accessor under its own name, a setter set_<field>
// and a member m_<field>; LIRRA_RESET and LIRRA_COPY give its reset and copy.
#define LIRRA_T_TEXT std::string
#define LIRRA_T_INT int32_t
#define LIRRA_T_UINT uint32_t
#define LIRRA_T_BOOL bool
#define LIRRA_A_TEXT const std::string&
#define LIRRA_A_INT int32_t
#define LIRRA_A_UINT uint32_t
#define LIRRA_A_BOOL bool
#define LIRRA_ACCESSORS(type, field, init)                                                                   \
    LIRRA_A_##type field() const {                                                                           \
        return m_##field;                                                                                    \
    }                                                                                                        \
    void set_##field(LIRRA_A_##type value) {                                                                 \
        m_##field = value;                                                                                   \
    }
#define LIRRA_MEMBER(type, field, init) LIRRA_T_##type m_##field = init;
#define LIRRA_RESET(type, field, init) m_##field = init;
#define LIRRA_COPY(type, field, init) m_##field = other.m_##field;
