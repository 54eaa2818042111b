#include "NetNumbers.h"

std::string UIntToString(uint64_t value, int radix) {
    const unsigned base = radix == 8 || radix == 16 ? unsigned(radix) : 10u;
    static const char digits[] = "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % base]);
        value /= base;
    } while (value != 0);
    return text;
}
