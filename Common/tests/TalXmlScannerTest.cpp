/*
 * Pins down what the scanner accepts, where and how it reports the first fault, which element
 * spans it returns, and what it tells a sink. Two small builders make texts just at or past the
 * limits of 256 levels and 256 attributes. The span tests check offsets by cutting the named piece
 * out of the text again. The last test records a scan as a flat list of events with one range per
 * element, then compares in-place, start-tag-only and declining scans against slices of that list,
 * so the order of elements must agree between spans and ranges.
 */
#include "Common/TalXmlScanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// The break after each opening tag puts level n on line n, column 1, and at offset 4 * (n - 1).
// The tests of the depth limit count on this layout, so a change to the tag text moves their
// expected places.
std::string Nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "<d>\n";
    for (int i = 0; i < levels; ++i)
        text += "</d>";
    return text;
}

// Attributes are numbered from 0, so the last is count - 1 and no name repeats; a repeated name
// would fail as a duplicate before the limit was reached.
std::string WithAttributes(int count) {
    std::string text = "<a";
    for (int i = 0; i < count; ++i)
        text += " n" + std::to_string(i) + "='v'";
    return text + "/>";
}

TEST(TalXmlScanner, AcceptsWhatBothParsersReadAlike) {
    const std::string texts[] = {
        "",
        "\xEF\xBB\xBF<a/>",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- note --><!DOCTYPE a>\n"
        "<a b='1' c=\"&amp;&lt;&#x41;&#65;&unknown; &\"><![CDATA[<x>]]>t&gt;<?pi x?><!other></a>\n",
        "<a b='1'c='2'><b/>\t<c></c ></a>", // no blank needed between attributes
        "<\x90\xDD\x92\xE8 \x96\xBC='x'/>", // code page 932 names
        std::string("<a/>\0<b", 7),         // a NUL ends the text
        "<a/><b/>",                         // more than one top-level element
        Nested(256),
        WithAttributes(256),
    };
    for (const std::string& text : texts) {
        TalXml::ScanError error;
        // The text is cut to 80 bytes in the message because the generated ones run to a kilobyte
        // and more.
        EXPECT_TRUE(TalXml::ScanXml(text, error)) << text.substr(0, 80) << ": " << error.message;
    }
}

TEST(TalXmlScanner, ReportsTheFirstFaultWithItsPlace) {
    const struct {
        std::string text;
        // Line and column both count from 1, and "\r\n" counts as one line break. In
        // "<a>&#x4G;</a>" the G is the eighth character, hence column 8; a bad value such as &#0;
        // is placed at its ampersand instead, column 4.
        std::size_t line;
        std::size_t column;
        const char* message;
        // Tells a text refused for its size from a malformed one. Cases that leave it out also
        // check that the scanner does not set it for an ordinary fault.
        bool limit = false;
    } cases[] = {
        // As the property-tree reader words them.
        {"text", 1, 1, "expected <"},
        {"<a/>\n text", 2, 2, "expected <"},
        {"<a>\r\n  <b>x</b>\r\n", 3, 1, "unexpected end of data"},
        {"<root>\n\n  <a v=1/>\n</root>", 3, 8, "expected ' or \""},
        {"<a v='1/>", 1, 10, "expected ' or \""},
        {"<a v/>", 1, 5, "expected ="},
        {"<a/ >", 1, 4, "expected >"},
        {"<a b>", 1, 5, "expected ="},
        {"</a>", 1, 2, "expected element name"},
        {"<a>< b/></a>", 1, 5, "expected element name"},
        {"<a>&#x4G;</a>", 1, 8, "expected ;"},
        {"<a x='&#65'/>", 1, 11, "expected ;"},
        {"<a>&#1114112;</a>", 1, 4, "invalid numeric character entity"},
        // A decimal entity has decimal digits only, at least one, and a value
        // that does not wrap around past the last code point.
        {"<a>&#6A;</a>", 1, 7, "expected ;"},
        {"<a>&#;</a>", 1, 4, "invalid numeric character entity"},
        {"<a>&#x;</a>", 1, 4, "invalid numeric character entity"},
        {"<a>&#0;</a>", 1, 4, "invalid numeric character entity"},
        {"<a>&#18446744073709551681;</a>", 1, 4, "invalid numeric character entity"},
        {"<a>&#x10000000000000041;</a>", 1, 4, "invalid numeric character entity"},
        {"<!-- open", 1, 10, "unexpected end of data"},
        {"<a><![CDATA[x</a>", 1, 18, "unexpected end of data"},
        {"<?xml version='1.0'", 1, 20, "unexpected end of data"},
        {"<!DOCTYPE a [", 1, 14, "unexpected end of data"},
        // Stricter than that reader, as TinyXML is (its structure must be
        // the checked one): end tags match, names are names, one attribute
        // name once, an instruction or declaration ends at its first '>'.
        {"<a>\n  <b>\n</a>", 3, 3, "invalid closing tag name"},
        {"<a></b>", 1, 6, "invalid closing tag name"},
        {"<1a/>", 1, 2, "expected element name"},
        {"<a*b/>", 1, 3, "expected >"},
        {"<a x='1' y='2' x='3'/>", 1, 16, "attribute given twice"},
        {"<?pi a>b?><a/>", 1, 7, "expected ?>"},
        {"<!DOCTYPE a [<!ENTITY e 'x'>]><a/>", 1, 28, "expected ]"},
        // The limits.
        {Nested(257), 257, 1, "elements nested more than 256 levels deep", true},
        {"<r>\n" + WithAttributes(257) + "</r>", 2, WithAttributes(257).find("n256") + 1,
         "more than 256 attributes in one element", true},
    };
    for (const auto& c : cases) {
        TalXml::ScanError error;
        EXPECT_FALSE(TalXml::ScanXml(c.text, error)) << c.text.substr(0, 80);
        EXPECT_EQ(error.message, c.message) << c.text.substr(0, 80);
        EXPECT_EQ(error.line, c.line) << c.text.substr(0, 80);
        EXPECT_EQ(error.column, c.column) << c.text.substr(0, 80);
        EXPECT_EQ(error.limit, c.limit) << c.text.substr(0, 80);
    }
}

TEST(TalXmlScanner, StopsAtTheLimitWithoutGoingDeeper) {
    // A hundred thousand levels: refused at the first level too many.
    TalXml::ScanError error;
    EXPECT_FALSE(TalXml::ScanXml(Nested(100000), error));
    // The offset counts from 0. Each opening tag with its line break takes 4 bytes, so after 256
    // accepted levels the refused tag starts at 1024, which shows the scan went no further into
    // the remaining levels.
    EXPECT_EQ(error.offset, 256u * 4);
}

TEST(TalXmlScanner, SpansOfTheElementsAskedFor) {
    const std::string text = "<?xml version='1.0'?>\n<r a='1'>\n <s>x<i/></s><t/>\n</r>\n<u></u>";
    TalXml::ScanError error;
    std::vector<TalXml::ElementSpan> spans;
    // Depth 2 takes in the top-level elements and their children, so <i/> at depth 3 is left out
    // of the spans although it is still scanned.
    ASSERT_TRUE(TalXml::ScanXml(text, error, &spans, 2));
    struct Expected {
        std::string whole;
        std::string name;
        int depth;
        std::size_t line;
    };
    const Expected expected[] = {
        {"<r a='1'>\n <s>x<i/></s><t/>\n</r>", "r", 1, 2},
        {"<s>x<i/></s>", "s", 2, 3},
        {"<t/>", "t", 2, 3},
        {"<u></u>", "u", 1, 5},
    };
    // Must stop the test on a mismatch, since the loop indexes both lists with one counter and the
    // checks after it reach for spans 0 and 2.
    ASSERT_EQ(spans.size(), std::size(expected));
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const TalXml::ElementSpan& s = spans[i];
        // The end offset lies one past the closing '>', so end - begin is the length. All offsets,
        // that of the name included, count from the start of the whole text, not from the element.
        EXPECT_EQ(text.substr(s.begin, s.end - s.begin), expected[i].whole);
        EXPECT_EQ(text.substr(s.nameBegin, s.nameLength), expected[i].name);
        EXPECT_EQ(s.depth, expected[i].depth);
        EXPECT_EQ(s.line, expected[i].line);
    }
    // startEnd lies just past the '>' of the start tag, which is where content begins.
    EXPECT_EQ(text.substr(spans[0].begin, spans[0].startEnd - spans[0].begin), "<r a='1'>");
    EXPECT_EQ(spans[2].startEnd, spans[2].end) << "an empty-element tag has no content";
}

// Only the children of the elements opened are reported, however deep;
// opens is asked of each reported element with content, in document order.
TEST(TalXmlScanner, SpansBelowTheElementsOpened) {
    const std::string text = "<r>\n <a><b><c/></b><d><e/></d></a>\n <b><c/></b>\n <d/><d></d>\n</r>";
    TalXml::ScanError error;
    std::vector<TalXml::ElementSpan> spans;
    std::vector<std::string> asked;
    // The callback decides whether the children of an element are reported. It runs once the start
    // tag is read, so the name can already be cut from the text while the end is still 0.
    ASSERT_TRUE(TalXml::ScanXml(text, error, spans, [&](const TalXml::ElementSpan& span) {
        const std::string name = text.substr(span.nameBegin, span.nameLength);
        asked.push_back(name);
        EXPECT_EQ(span.end, 0u) << "asked before its end is known";
        return name == "r" || name == "a" || name == "d";
    }));
    std::vector<std::pair<std::string, int>> reported;
    for (const TalXml::ElementSpan& s : spans)
        reported.emplace_back(text.substr(s.begin, s.end - s.begin), s.depth);
    // The spans come in order of their start tags, parents before children. Neither <c/> appears
    // because b is not opened, while <e/> is reported at depth 4 because r, a and d all are.
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, int>>{{text, 1},
                                                                  {"<a><b><c/></b><d><e/></d></a>", 2},
                                                                  {"<b><c/></b>", 3},
                                                                  {"<d><e/></d>", 3},
                                                                  {"<e/>", 4},
                                                                  {"<b><c/></b>", 2},
                                                                  {"<d/>", 2},
                                                                  {"<d></d>", 2}}));
    // No question is asked for <c/>, <e/> or <d/>, which are empty-element tags. <d></d> is asked
    // about although nothing stands between its tags.
    EXPECT_EQ(asked, (std::vector<std::string>{"r", "a", "b", "d", "b", "d"}));
    // A malformed text fails as without spans.
    spans.clear();
    EXPECT_FALSE(
        TalXml::ScanXml("<r><a></b></r>", error, spans, [](const TalXml::ElementSpan&) { return true; }));
    EXPECT_EQ(error.message, "invalid closing tag name");
}

TEST(TalXmlScanner, FirstStartTag) {
    const struct {
        std::string text;
        // 1 means a whole start tag was read, 0 that the text ended before one was complete, -1
        // that it is malformed. The first case ends in a broken "<bad" and still gives 1, as
        // nothing after the first start tag counts.
        int result;
        std::string name;
        std::vector<std::pair<std::string, std::string>> attributes;
    } cases[] = {
        {"<?xml version='1.0'?><!-- c --><P version=\"2.1.0\" x='&lt;&#x41;'><bad",
         1,
         "P",
         {{"version", "2.1.0"}, {"x", "<A"}}},
        {"\xEF\xBB\xBF<P/>", 1, "P", {}},
        // Cut short: more of the file may follow.
        {"<?xml version='1.0'", 0, "", {}},
        {"<P fileversion=\"30", 0, "", {}},
        {"<!-- only a comment -->", 0, "", {}},
        // Malformed before the tag ends.
        {"text<P/>", -1, "", {}},
        {"<P a='1' a='2'/>", -1, "", {}},
        {"<P a=1/>", -1, "", {}},
    };
    for (const auto& c : cases) {
        std::string name;
        std::vector<TalXml::Attribute> attributes;
        EXPECT_EQ(TalXml::ReadFirstStartTag(c.text, name, attributes), c.result) << c.text;
        // Name and attributes are compared only after a success; what they hold after 0 or -1 is
        // left open.
        if (c.result != 1)
            continue;
        EXPECT_EQ(name, c.name);
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& a : attributes)
            got.emplace_back(a.name, a.value);
        EXPECT_EQ(got, c.attributes) << c.text;
    }
}

// Writes down what a scan tells, each element's events as a range of them.
class Recorder : public TalXml::ScanSink {
public:
    // Keeps a reference, so the text must outlive the recorder. It must also be the very buffer
    // that is scanned, because EndElement works out offsets from pointers into it.
    explicit Recorder(const std::string& text) : m_text(text) {}

    bool StartElement(std::string_view name) override {
        // With no element open this one is top-level. Its index is taken before its range is
        // added, so it is the index the new range will get.
        if (open.empty())
            tops.push_back(ranges.size());
        open.push_back(ranges.size());
        // The range starts at the event about to be added, so its first event is the start; its
        // end stays 0 until EndElement fills it in.
        ranges.push_back({events.size(), 0});
        events.push_back("start " + std::string(name));
        // Returning false declines the content of the element; its start is already recorded by
        // then, and its end still will be.
        return name != declined;
    }
    void Attribute(std::string_view name, std::string_view value) override {
        events.push_back("attribute " + std::string(name) + "=" + std::string(value));
    }
    void Text(std::string_view text, bool cdata) override {
        events.push_back((cdata ? "cdata " : "text ") + std::string(text));
    }
    void Comment(std::string_view text) override { events.push_back("comment " + std::string(text)); }
    // The element by where it lies in the text.
    void EndElement(std::string_view element) override {
        // The view points into the scanned text, so the difference of the pointers is the offset
        // of the element. An equal copy held elsewhere would give a meaningless number.
        events.push_back("end " + std::to_string(element.data() - m_text.data()) + "+" +
                         std::to_string(element.size()));
        // Set after the end event is added, so the range is half-open and its last event is the
        // element's own end. Events of nested elements fall inside it.
        ranges[open.back()].second = events.size();
        open.pop_back();
    }

    std::vector<std::string> events;
    std::vector<std::pair<std::size_t, std::size_t>> ranges; // of events, per element in document order
    // Indexes into ranges of the elements not yet ended, innermost last.
    std::vector<std::size_t> open;
    std::vector<std::size_t> tops; // the ranges of the top-level elements
    std::string declined; // the name of elements whose content it is not told

private:
    const std::string& m_text;
};

// Each element scanned in place tells what the scan of the whole text told
// of it, and stops at its end whatever follows; its start tag alone tells
// its start and attributes. The scan that builds and reports spans too
// reports what the scan with spans alone reports. A sink that declines an
// element is told of its start and end, and of nothing between, also when
// the element is scanned in place and its content passed over unchecked.
TEST(TalXmlScanner, AnElementScannedInPlaceTellsWhatTheWholeScanTold) {
    // The texts put '>' and '/' in attribute values, "</s>" in a comment and in CDATA, and s
    // inside s, so a scan that merely looked for the next end tag would stop too early.
    const std::string texts[] = {
        "<?xml version='1.0'?>\n<!-- c --><r a='1' b=\"&amp;\">t&lt;<![CDATA[<x>]]>\n"
        " <s><s/><!-- inner -->x<i k='v'/></s><t/>\n<u>&#65;</u></r>\n<v/>",
        "<r>\n<a>1</a>\n<a\n>2</a >\n<b/></r>",
        "<s a='1'>x<s/><t>y</t><s><u/></s></s><t><s/>z</t>",
        "<r><s a='>' b=\"/\"><!-- </s> --><![CDATA[</s>]]><?pi ?><!DOCTYPE x [a]><!x>\n<s/></s>"
        "<t><s x='1'>1<s>2</s></s></t></r><s/><s></s>",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Recorder whole(text);
        TalXml::ScanError error;
        std::vector<TalXml::ElementSpan> spans;
        // With the full depth allowed every element gets a span, in the same order as the
        // recorder's ranges. The rest of the test relies on spans[i] and whole.ranges[i] being the
        // same element.
        ASSERT_TRUE(TalXml::ScanXml(text, error, whole, spans, TalXml::kMaxDepth));
        ASSERT_EQ(spans.size(), whole.ranges.size());
        std::vector<TalXml::ElementSpan> alone;
        ASSERT_TRUE(TalXml::ScanXml(text, error, &alone, 2));
        std::vector<TalXml::ElementSpan> built;
        Recorder ignored(text);
        ASSERT_TRUE(TalXml::ScanXml(text, error, ignored, built, 2));
        ASSERT_EQ(built.size(), alone.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            const TalXml::ElementSpan& a = alone[i];
            const TalXml::ElementSpan& b = built[i];
            EXPECT_EQ(std::tie(b.begin, b.startEnd, b.end, b.line, b.nameBegin, b.nameLength, b.depth),
                      std::tie(a.begin, a.startEnd, a.end, a.line, a.nameBegin, a.nameLength, a.depth));
        }
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const TalXml::ElementSpan& span = spans[i];
            const std::vector<std::string> told(whole.events.begin() + std::ptrdiff_t(whole.ranges[i].first),
                                                whole.events.begin() + std::ptrdiff_t(whole.ranges[i].second));
            EXPECT_EQ(told.back(), "end " + std::to_string(span.begin) + "+" + std::to_string(span.end - span.begin));
            // Broken bytes after the element are never read.
            const std::string followed = text.substr(0, span.end) + "</broken" + text.substr(span.end);
            Recorder element(followed);
            const TalXml::TextRef at(followed.c_str() + span.begin, followed.size() - span.begin);
            ASSERT_TRUE(TalXml::ScanElement(at, error, element)) << error.message;
            EXPECT_EQ(element.events, told);
            Recorder startTag(followed);
            ASSERT_TRUE(TalXml::ScanStartTag(at, error, startTag)) << error.message;
            std::vector<std::string> head = {told.front()};
            // Takes only the attributes straight after the start event. Those of a child come
            // after the child's own start, which ends the loop.
            for (std::size_t e = 1; e < told.size() && told[e].rfind("attribute ", 0) == 0; ++e)
                head.push_back(told[e]);
            EXPECT_EQ(startTag.events, head);
        }
        Recorder declining(text);
        declining.declined = "s";
        ASSERT_TRUE(TalXml::ScanXml(text, error, declining));
        std::vector<std::string> expected;
        // Index of the first event of the whole scan not yet copied or dropped.
        std::size_t next = 0;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const auto [first, last] = whole.ranges[i];
            // An element starting before next lies inside an s already declined, so its events are
            // gone, even if it is an s itself.
            if (first < next || text.compare(spans[i].nameBegin, spans[i].nameLength, "s") != 0)
                continue;
            expected.insert(expected.end(), whole.events.begin() + std::ptrdiff_t(next),
                            whole.events.begin() + std::ptrdiff_t(first + 1));
            // Resumes at the end event and so drops attributes and content. For an s with the
            // range {4, 9}, events up to and including 4 are copied and copying goes on at 8.
            next = last - 1;
        }
        expected.insert(expected.end(), whole.events.begin() + std::ptrdiff_t(next), whole.events.end());
        EXPECT_EQ(declining.events, expected);
        std::size_t top = 0;
        for (const TalXml::ElementSpan& span : spans) {
            if (span.depth != 1)
                continue;
            Recorder element(text);
            element.declined = "s";
            ASSERT_TRUE(TalXml::ScanElement(TalXml::TextRef(text.c_str() + span.begin, text.size() - span.begin),
                                            error, element))
                << error.message;
            // The declining scan has fewer ranges than there are spans, as elements inside a
            // declined one are not recorded. Span indexes therefore do not fit, and tops pairs the
            // nth top-level span with its range.
            const auto [first, last] = declining.ranges[declining.tops[top++]];
            EXPECT_EQ(element.events, std::vector<std::string>(declining.events.begin() + std::ptrdiff_t(first),
                                                               declining.events.begin() + std::ptrdiff_t(last)));
        }
    }
}

} // namespace
