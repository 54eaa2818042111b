/*
 * Formats unsigned numbers as text and turns buffer sizes into exponents of two, rounding up.
 */
#include "NetNumbers.h"

std::string UIntToString(uint64_t value, int radix) {
    const unsigned base = radix == 8 || radix == 16 ? unsigned(radix) : 10u;
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // The body runs once even for 0, giving "0".
    do {
        text.insert(text.begin(), digits[value % base]);
        value /= base;
    } while (value != 0);
    return text;
}

int SocketBufferExponent(int64_t bytes) {
    if (bytes < 2)
        return 0;
    // 1460 gives 11, since 1024 < 1460 <= 2048.
    for (int e = 1; e <= 15; ++e)
        if (bytes <= (int64_t(1) << e))
            return e;
    return 15;
}
