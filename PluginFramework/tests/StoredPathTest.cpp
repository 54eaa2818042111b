// Paths a project stores as UTF-8 (certificate and key files, HTTP contents):
// read exactly into code page 932 or reported with <U+XXXX>, never with '?'
// in the place of a character; and stored again without change.

#include "PluginFramework/ZoltSettingReading.h"

#include "Encoding/Babel.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredPath, HeldExactlyOrReportedAndStoredAgainUnchanged) {
    const struct {
        std::string stored; // as the project file holds it
        bool held;
        std::string shown; // the finding's text; "" when nothing is reported
    } cases[] = {
        {"certs/root.pem", true, ""},
        {"証明書/ルート.pem", true, ""},
        {"caf\xC3\xA9/root.pem", false, "caf<U+00E9>/root.pem"},
        {"\xF0\x9F\x98\x80.pem", false, "<U+1F600>.pem"},
        {"snow\xE2\x98\x83", false, "snow<U+2603>"},
        // Code page 932 written by hand, or no text at all: kept, not reported.
        {"\x82\xA0.pem", false, ""},
        {"\xFF", false, ""},
        {"\xC3", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CZoltReadLog log;
        CZoltReadScope scope(log, "SSL RootCertificateInfo 1");
        std::string held = "(untouched)";
        EXPECT_EQ(ZoltReadStoredPath("CFG_LIRRA_SSL_PATH", c.stored, held), c.held);
        if (c.held) {
            std::string exact;
            ASSERT_TRUE(babel::utf8_to_sjis_cp932_exact(c.stored, exact));
            EXPECT_EQ(held, exact);
        } else {
            EXPECT_EQ(held, "(untouched)");
            held = c.stored; // the caller keeps the text as stored
        }
        if (c.shown.empty()) {
            EXPECT_TRUE(log.IsEmpty());
        } else {
            ASSERT_EQ(log.GetFindings().size(), 1u);
            EXPECT_EQ(log.GetFindings()[0].object, "SSL RootCertificateInfo 1");
            EXPECT_EQ(log.GetFindings()[0].key, "CFG_LIRRA_SSL_PATH");
            EXPECT_EQ(log.GetFindings()[0].text, c.shown);
        }
        // Stored, read and stored again: the same text.
        const std::string first = ZoltStoredPathText(held);
        std::string again = first;
        if (!ZoltReadStoredPath("CFG_LIRRA_SSL_PATH", first, again))
            again = first;
        EXPECT_EQ(ZoltStoredPathText(again), first);
    }
}

} // namespace
