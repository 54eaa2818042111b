#pragma once

// The value of a hexadecimal digit (0-9, a-f, A-F), -1 for any other
// character. Code page 932 bytes above 0x7F are never digits.
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
