/*
 * Checks that ASCII and empty text convert without change.
 */
#include "Common/Babel.h"

#include <gtest/gtest.h>

TEST(Babel, AsciiRoundTrip)
{
    EXPECT_EQ(babel::sjis_cp932_to_utf8("abc"), "abc");
    EXPECT_EQ(babel::utf8_to_sjis_cp932(""), "");
}
