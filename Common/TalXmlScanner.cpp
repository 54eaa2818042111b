#include "Common/TalXmlScanner.h"

#include "Platform/HexDigit.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TalXml {

namespace {

// The classes of a byte, one table for the loops over every byte of a file.
enum : unsigned char {
    kSpace = 1,
    kNameStart = 2,
    kNameChar = 4,
    kEndTagNameChar = 8,
    kValueStop = 32, // quotes, '&' and NUL end a run of an attribute value
};

struct ByteClasses {
    unsigned char of[256] = {};
    constexpr ByteClasses() {
        for (int c = 0; c < 256; ++c) {
            // Names as both parsers read them: TinyXML takes no other characters, and
            // takes every byte from 0x80 on (code page 932 and UTF-8 text) as a letter.
            const bool nameStart = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
            const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
            unsigned char k = 0;
            if (space)
                k |= kSpace;
            if (nameStart)
                k |= kNameStart;
            if (nameStart || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':')
                k |= kNameChar;
            // What the property-tree reader takes into the name of an end tag.
            if (c != '\0' && !space && c != '/' && c != '>' && c != '?')
                k |= kEndTagNameChar;
            if (c == '"' || c == '\'' || c == '&' || c == '\0')
                k |= kValueStop;
            of[c] = k;
        }
    }
};
constexpr ByteClasses kBytes;

bool Is(char c, unsigned char classes) {
    return (kBytes.of[static_cast<unsigned char>(c)] & classes) != 0;
}

bool IsSpace(char c) {
    return Is(c, kSpace);
}

bool IsNameStart(char c) {
    return Is(c, kNameStart);
}

// Past the run of bytes of the classes from p. The loops over every byte keep
// their place in a local: a member written at each byte would be stored each
// time, since the bytes read may be any object's.
const char* PastRun(const char* p, unsigned char classes) {
    while (Is(*p, classes))
        ++p;
    return p;
}

// The first '<' or '&' from p on, or end: the bytes before end hold no NUL.
// Runs of text are mostly the blanks that indent the next line; sixteen
// bytes are looked at a time while sixteen remain.
const char* FindTextStop(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i amp = _mm_set1_epi8('&');
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lt), _mm_cmpeq_epi8(block, amp)));
        if (found != 0)
            return p + __builtin_ctz(unsigned(found));
    }
#endif
    while (p != end && *p != '<' && *p != '&')
        ++p;
    return p;
}

// The property-tree reader reads the digits of decimal character references
// with the hexadecimal table too.
void AppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Whether the n bytes from a are those from b, where b < a and a + n <= end,
// the bytes up to end readable. Names are short: while sixteen bytes from a
// are readable (and so from b), they are compared sixteen at a time.
bool SameBytes(const char* a, const char* b, std::size_t n, const char* end) {
#if defined(__SSE2__)
    if (end - a >= 16) {
        const auto same = [](const char* x, const char* y) {
            const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x));
            const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
            return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(left, right)));
        };
        if (n <= 16) {
            const unsigned wanted = (1u << n) - 1;
            return (same(a, b) & wanted) == wanted;
        }
        // Whole blocks, then the last sixteen bytes (which may overlap the one before).
        for (std::size_t at = 0; at + 16 < n; at += 16)
            if (same(a + at, b + at) != 0xFFFF)
                return false;
        return same(a + n - 16, b + n - 16) == 0xFFFF;
    }
#else
    (void)end;
#endif
    for (; n > 0; --n, ++a, ++b)
        if (*a != *b)
            return false;
    return true;
}

// Where the text ends for both parsers: at its first NUL.
const char* FirstNul(TextRef text) {
    const void* nul = std::memchr(text.data, '\0', text.size);
    return nul ? static_cast<const char*>(nul) : text.data + text.size;
}

struct ReferenceFault {
    const char* where = nullptr;
    const char* message = nullptr;
};

// At a '&' in text or an attribute value: past the reference, its
// replacement appended when asked for. Only a numeric reference can be
// malformed (null, with where and why); a name the reader does not know is
// taken as text.
const char* PastReference(const char* p, std::string* decoded, ReferenceFault& fault) {
    if (p[1] != '#') {
        static const std::pair<const char*, char> named[] = {
            {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}, {"&gt;", '>'}, {"&lt;", '<'}};
        std::size_t length = 1;
        char replacement = '&';
        for (const auto& entity : named) {
            const std::size_t n = std::strlen(entity.first);
            if (std::strncmp(p, entity.first, n) == 0) {
                length = n;
                replacement = entity.second;
                break;
            }
        }
        if (decoded)
            *decoded += replacement;
        return p + length;
    }
    const bool hex = p[2] == 'x';
    const char* digits = p + (hex ? 3 : 2);
    const int base = hex ? 16 : 10;
    const char* first = digits;
    unsigned long code = 0;
    // Digits of the entity's base only; past the last code point the
    // value stays out of range rather than wrapping back into it.
    for (int digit; (digit = HexDigit(*digits)) >= 0 && digit < base; ++digits)
        code = std::min<unsigned long>(code * base + static_cast<unsigned long>(digit), 0x110000);
    if (digits == first || code == 0 || code >= 0x110000) {
        fault = {p, "invalid numeric character entity"};
        return nullptr;
    }
    if (*digits != ';') {
        fault = {digits, "expected ;"};
        return nullptr;
    }
    if (decoded)
        AppendUtf8(*decoded, code);
    return digits + 1;
}

// Where a scan stops before the end of its text.
enum class Stop { AtEnd, AfterStartTag, AfterElement };

// A scan of an element in place, of a text found well-formed before.
struct InPlace {};

class Scanner {
public:
    Scanner(TextRef text, ScanError& error, std::vector<ElementSpan>* spans, int reportDepth,
            const std::function<bool(const ElementSpan&)>* opens = nullptr, ScanSink* sink = nullptr)
        : Scanner(text, error, spans, reportDepth, opens, sink, InPlace{}) {
        m_end = FirstNul(text);
    }
    // For RunTo: the element scanned holds no NUL and ends before the first
    // one, so the text is not searched for it.
    Scanner(TextRef text, ScanError& error, std::vector<ElementSpan>* spans, int reportDepth,
            const std::function<bool(const ElementSpan&)>* opens, ScanSink* sink, InPlace)
        : m_text(text.data), m_end(text.data + text.size), m_error(error), m_spans(spans),
          m_reportDepth(spans ? reportDepth : 0), m_opens(spans ? opens : nullptr), m_sink(sink), m_told(sink),
          m_lineCursor(m_text) {}

    // Scans the whole text.
    bool Run() {
        m_p = m_text;
        SkipByteOrderMark();
        for (;;) {
            if (m_open.empty()) {
                SkipSpace();
                if (m_p == m_end)
                    return true;
                if (*m_p != '<')
                    return Fail(m_p, "expected <");
                if (!Markup())
                    return false;
            } else if (*m_p == '<') {
                if (!Markup())
                    return false;
            } else if (m_p == m_end) {
                return Fail(m_p, "unexpected end of data");
            } else if (!Text()) {
                return false;
            }
            if (m_stopped)
                return true;
        }
    }

    // Scans up to the end of the first start tag and keeps its name and attributes.
    bool RunToFirstStartTag(std::string& name, std::vector<Attribute>& attributes) {
        m_firstName = &name;
        m_firstAttributes = &attributes;
        m_stop = Stop::AfterStartTag;
        return Run() && m_stopped;
    }

    // Scans up to the end of the first start tag, or of the first element,
    // of a text found well-formed before (made InPlace).
    bool RunTo(Stop stop) {
        m_stop = stop;
        m_wellFormed = true;
        return Run();
    }

    bool FailedAtEnd() const { return m_failedAt == m_end; }

private:
    void SkipByteOrderMark() {
        if (m_end - m_p >= 3 && m_p[0] == '\xEF' && m_p[1] == '\xBB' && m_p[2] == '\xBF')
            m_p += 3;
    }

    void SkipSpace() { m_p = PastRun(m_p, kSpace); }

    std::size_t LineAt(const char* where) {
        while (m_lineCursor < where) {
            const void* newline = std::memchr(m_lineCursor, '\n', std::size_t(where - m_lineCursor));
            if (!newline) {
                m_lineCursor = where;
                break;
            }
            ++m_line;
            m_lineCursor = static_cast<const char*>(newline) + 1;
        }
        return m_line;
    }

    bool Fail(const char* where, const char* message, bool limit = false) {
        m_failedAt = where;
        m_error.offset = std::size_t(where - m_text);
        m_error.line = LineAt(where);
        const char* lineStart = where;
        while (lineStart > m_text && lineStart[-1] != '\n')
            --lineStart;
        m_error.column = std::size_t(where - lineStart) + 1;
        m_error.message = message;
        m_error.limit = limit;
        return false;
    }

    // Past the first occurrence of the terminator, or fails at the end.
    bool SkipPast(const char* terminator) {
        const char* found = std::strstr(m_p, terminator);
        if (!found)
            return Fail(m_end, "unexpected end of data");
        m_p = found + std::strlen(terminator);
        return true;
    }

    // At a '<'.
    bool Markup() {
        const char* lt = m_p;
        if (m_p[1] == '/') {
            if (m_open.empty())
                return Fail(m_p + 1, "expected element name");
            return EndTag();
        }
        ++m_p;
        if (*m_p == '?')
            return Instruction();
        if (*m_p != '!')
            return StartTag(lt);
        if (m_p[1] == '-' && m_p[2] == '-') {
            m_p += 3;
            const char* content = m_p;
            if (!SkipPast("-->"))
                return false;
            if (m_told)
                m_told->Comment(std::string_view(content, std::size_t(m_p - 3 - content)));
            return true;
        }
        if (std::strncmp(m_p, "![CDATA[", 8) == 0) {
            m_p += 8;
            const char* content = m_p;
            if (!SkipPast("]]>"))
                return false;
            if (m_told)
                m_told->Text(std::string_view(content, std::size_t(m_p - 3 - content)), true);
            return true;
        }
        if (std::strncmp(m_p, "!DOCTYPE", 8) == 0 && IsSpace(m_p[8])) {
            m_p += 9;
            return Doctype();
        }
        const void* close = std::memchr(m_p, '>', std::size_t(m_end - m_p));
        if (!close)
            return Fail(m_end, "unexpected end of data");
        m_p = static_cast<const char*>(close) + 1;
        return true;
    }

    // At the '?' of "<?": a declaration or processing instruction, up to "?>".
    bool Instruction() {
        ++m_p;
        const bool declaration = (m_p[0] == 'x' || m_p[0] == 'X') && (m_p[1] == 'm' || m_p[1] == 'M') &&
                                 (m_p[2] == 'l' || m_p[2] == 'L') && IsSpace(m_p[3]);
        if (declaration)
            m_p += 4;
        for (;; ++m_p) {
            if (m_p == m_end)
                return Fail(m_p, "unexpected end of data");
            if (m_p[0] == '?' && m_p[1] == '>') {
                m_p += 2;
                return true;
            }
            // TinyXML ends an instruction at its first '>'.
            if (*m_p == '>')
                return Fail(m_p, "expected ?>");
        }
    }

    // After "<!DOCTYPE ": up to its '>', past a bracketed internal subset.
    bool Doctype() {
        for (;;) {
            switch (*m_p) {
            case '>':
                ++m_p;
                return true;
            case '\0':
                return Fail(m_p, "unexpected end of data");
            case '[': {
                ++m_p;
                for (int depth = 1; depth > 0; ++m_p) {
                    if (*m_p == '[')
                        ++depth;
                    else if (*m_p == ']')
                        --depth;
                    else if (*m_p == '\0')
                        return Fail(m_p, "unexpected end of data");
                    else if (*m_p == '>') // TinyXML ends the declaration at its first '>'
                        return Fail(m_p, "expected ]");
                }
                break;
            }
            default:
                ++m_p;
            }
        }
    }

    // At a '&' in text or an attribute value.
    bool Reference(std::string* decoded) {
        ReferenceFault fault;
        const char* past = PastReference(m_p, decoded, fault);
        if (!past)
            return Fail(fault.where, fault.message);
        m_p = past;
        return true;
    }

    // Element text, up to the next '<'.
    bool Text() {
        const char* run = m_p;
        for (;;) {
            m_p = FindTextStop(m_p, m_end);
            if (*m_p != '&')
                break;
            if (!Reference(nullptr))
                return false;
        }
        if (m_told && m_p != run)
            m_told->Text(std::string_view(run, std::size_t(m_p - run)), false);
        return true;
    }

    // After the opening quote of an attribute value, past the closing one.
    bool Value(char quote, std::string* decoded) {
        for (;;) {
            const char* run = m_p;
            const char* p = m_p;
            while (!Is(*p, kValueStop) || (*p != quote && *p != '&' && *p != '\0'))
                ++p;
            m_p = p;
            if (decoded)
                decoded->append(run, m_p);
            if (*m_p != '&')
                break;
            if (!Reference(decoded))
                return false;
        }
        if (*m_p != quote)
            return Fail(m_p, "expected ' or \"");
        ++m_p;
        return true;
    }

    // After the '<' of a start tag (lt).
    bool StartTag(const char* lt) {
        const char* name = m_p;
        if (!IsNameStart(*m_p))
            return Fail(m_p, "expected element name");
        m_p = PastRun(m_p, kNameChar);
        const std::size_t nameLength = std::size_t(m_p - name);
        const int depth = int(m_open.size()) + 1;
        if (depth > kMaxDepth)
            return Fail(lt, "elements nested more than 256 levels deep", true);
        if (m_told && !m_told->StartElement(std::string_view(name, nameLength))) {
            m_told = nullptr;
            m_mutedAt = depth;
        }
        SkipSpace();
        m_attributeNames.clear();
        if (m_firstAttributes)
            m_firstAttributes->clear();
        while (IsNameStart(*m_p)) {
            const char* attribute = m_p;
            m_p = PastRun(m_p, kNameChar);
            const std::size_t attributeLength = std::size_t(m_p - attribute);
            if (m_attributeNames.size() == std::size_t(kMaxAttributes))
                return Fail(attribute, "more than 256 attributes in one element", true);
            // TinyXML refuses an attribute given twice; the other reader would keep both.
            for (const auto& seen : m_attributeNames)
                if (seen.second == attributeLength &&
                    std::memcmp(seen.first, attribute, attributeLength) == 0)
                    return Fail(attribute, "attribute given twice");
            m_attributeNames.emplace_back(attribute, attributeLength);
            SkipSpace();
            if (*m_p != '=')
                return Fail(m_p, "expected =");
            ++m_p;
            SkipSpace();
            const char quote = *m_p;
            if (quote != '\'' && quote != '"')
                return Fail(m_p, "expected ' or \"");
            ++m_p;
            std::string* decoded = nullptr;
            if (m_firstAttributes) {
                m_firstAttributes->push_back({std::string(attribute, attributeLength), std::string()});
                decoded = &m_firstAttributes->back().value;
            }
            const char* value = m_p;
            if (!Value(quote, decoded))
                return false;
            if (m_told)
                m_told->Attribute(std::string_view(attribute, attributeLength),
                                  std::string_view(value, std::size_t(m_p - 1 - value)));
            SkipSpace();
        }
        bool empty = false;
        if (*m_p == '/') {
            ++m_p;
            if (*m_p != '>')
                return Fail(m_p, "expected >");
            empty = true;
        } else if (*m_p != '>') {
            return Fail(m_p, "expected >");
        }
        ++m_p;

        if (m_stop == Stop::AfterStartTag) {
            if (m_firstName)
                m_firstName->assign(name, nameLength);
            m_stopped = true;
            return true;
        }
        if (empty) {
            Ended(depth, lt);
            m_stopped = depth == 1 && m_stop == Stop::AfterElement;
        }
        // In a text found well-formed, what the sink declined is passed over unchecked.
        if (!empty && m_wellFormed && m_mutedAt == depth && !m_spans) {
            if (!PassContent())
                return false;
            Ended(depth, lt);
            m_stopped = depth == 1 && m_stop == Stop::AfterElement;
            return true;
        }
        std::size_t span = kNoSpan;
        bool opened = false;
        const bool reported =
            m_opens ? depth == 1 || (!m_open.empty() && m_open.back().opened) : depth <= m_reportDepth;
        if (reported) {
            ElementSpan s;
            s.begin = std::size_t(lt - m_text);
            s.startEnd = std::size_t(m_p - m_text);
            s.end = empty ? s.startEnd : 0;
            s.line = LineAt(lt);
            s.nameBegin = std::size_t(name - m_text);
            s.nameLength = nameLength;
            s.depth = depth;
            span = m_spans->size();
            m_spans->push_back(s);
            opened = m_opens && !empty && (*m_opens)(s);
        }
        if (!empty)
            m_open.push_back({std::size_t(name - m_text), nameLength, span, opened});
        return true;
    }

    // After the start tag of an element with content, in a text found
    // well-formed: past its end tag, finding only where markup begins and ends.
    bool PassContent() {
        for (int depth = 1; depth > 0;) {
            const void* lt = std::memchr(m_p, '<', std::size_t(m_end - m_p));
            if (!lt)
                return Fail(m_end, "unexpected end of data");
            m_p = static_cast<const char*>(lt) + 1;
            bool passed = true;
            if (*m_p == '/') {
                --depth;
                passed = PastByte('>');
            } else if (*m_p == '?') {
                passed = SkipPast("?>");
            } else if (*m_p != '!') {
                // A start tag, up to its '>' outside the quoted values.
                while (*m_p != '>' && *m_p != '\0') {
                    if (*m_p == '"' || *m_p == '\'') {
                        ++m_p;
                        if (!PastByte(m_p[-1]))
                            return false;
                    } else {
                        ++m_p;
                    }
                }
                if (m_p[-1] != '/')
                    ++depth;
                passed = PastByte('>');
            } else if (m_p[1] == '-' && m_p[2] == '-') {
                passed = SkipPast("-->");
            } else if (std::strncmp(m_p, "![CDATA[", 8) == 0) {
                passed = SkipPast("]]>");
            } else if (std::strncmp(m_p, "!DOCTYPE", 8) == 0 && IsSpace(m_p[8])) {
                m_p += 9;
                passed = Doctype();
            } else {
                passed = PastByte('>');
            }
            if (!passed)
                return false;
        }
        return true;
    }

    // Past the next byte c, or fails at the end.
    bool PastByte(char c) {
        const void* found = std::memchr(m_p, c, std::size_t(m_end - m_p));
        if (!found)
            return Fail(m_end, "unexpected end of data");
        m_p = static_cast<const char*>(found) + 1;
        return true;
    }

    // At the '<' of "</".
    bool EndTag() {
        m_p += 2;
        const char* name = m_p;
        const Open& open = m_open.back();
        // The name the reader takes is the run of end-tag name bytes: the open
        // element's name (all of its bytes such) and then a byte that is none.
        if (std::size_t(m_end - name) < open.nameLength ||
            !SameBytes(name, m_text + open.nameBegin, open.nameLength, m_end) ||
            Is(name[open.nameLength], kEndTagNameChar))
            return Fail(name, "invalid closing tag name");
        m_p = name + open.nameLength;
        SkipSpace();
        if (*m_p != '>')
            return Fail(m_p, "expected >");
        ++m_p;
        if (open.span != kNoSpan)
            (*m_spans)[open.span].end = std::size_t(m_p - m_text);
        const int depth = int(m_open.size());
        const char* lt = m_text + open.nameBegin - 1;
        m_open.pop_back();
        Ended(depth, lt);
        m_stopped = m_open.empty() && m_stop == Stop::AfterElement;
        return true;
    }

    // Tells the end of the element of that depth from lt, read up to here.
    void Ended(int depth, const char* lt) {
        if (m_mutedAt == depth) {
            m_mutedAt = 0;
            m_told = m_sink;
        }
        if (m_told)
            m_told->EndElement(std::string_view(lt, std::size_t(m_p - lt)));
    }

    static constexpr std::size_t kNoSpan = std::size_t(-1);

    struct Open {
        std::size_t nameBegin;
        std::size_t nameLength;
        std::size_t span;
        bool opened; // its children are reported
    };

    const char* m_text;
    const char* m_end; // the first NUL
    const char* m_p = nullptr;
    ScanError& m_error;
    std::vector<ElementSpan>* m_spans;
    int m_reportDepth;
    const std::function<bool(const ElementSpan&)>* m_opens;
    ScanSink* m_sink;
    ScanSink* m_told; // the sink, unless it asked not to be told what an element holds
    int m_mutedAt = 0; // the depth of that element
    std::vector<Open> m_open;
    std::vector<std::pair<const char*, std::size_t>> m_attributeNames;
    const char* m_lineCursor;
    std::size_t m_line = 1;
    const char* m_failedAt = nullptr;
    std::string* m_firstName = nullptr;
    std::vector<Attribute>* m_firstAttributes = nullptr;
    Stop m_stop = Stop::AtEnd;
    bool m_wellFormed = false; // the text was found well-formed before: what is declined is not checked
    bool m_stopped = false;
};

} // namespace

bool ScanXml(TextRef text, ScanError& error, std::vector<ElementSpan>* spans, int reportDepth) {
    return Scanner(text, error, spans, reportDepth).Run();
}

bool ScanXml(TextRef text, ScanError& error, std::vector<ElementSpan>& spans,
             const std::function<bool(const ElementSpan&)>& opens) {
    return Scanner(text, error, &spans, 0, &opens).Run();
}

bool ScanXml(TextRef text, ScanError& error, ScanSink& sink) {
    return Scanner(text, error, nullptr, 0, nullptr, &sink).Run();
}

bool ScanXml(TextRef text, ScanError& error, ScanSink& sink, std::vector<ElementSpan>& spans, int reportDepth) {
    return Scanner(text, error, &spans, reportDepth, nullptr, &sink).Run();
}

bool ScanElement(TextRef text, ScanError& error, ScanSink& sink) {
    return Scanner(text, error, nullptr, 0, nullptr, &sink, InPlace{}).RunTo(Stop::AfterElement);
}

bool ScanStartTag(TextRef text, ScanError& error, ScanSink& sink) {
    return Scanner(text, error, nullptr, 0, nullptr, &sink, InPlace{}).RunTo(Stop::AfterStartTag);
}

void AppendDecoded(std::string_view text, std::string& out) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const void* amp = std::memchr(p, '&', std::size_t(end - p));
        const char* run = amp ? static_cast<const char*>(amp) : end;
        out.append(p, run);
        if (run == end)
            break;
        ReferenceFault fault;
        const char* past = PastReference(run, &out, fault);
        if (!past || past > end) {
            // Not a text the scan found well-formed: the rest as it stands.
            out.append(run, end);
            break;
        }
        p = past;
    }
}

int ReadFirstStartTag(TextRef text, std::string& name, std::vector<Attribute>& attributes) {
    ScanError error;
    Scanner scanner(text, error, nullptr, 0);
    if (scanner.RunToFirstStartTag(name, attributes))
        return 1;
    // No element yet, or a fault where the text ends: that may be only where
    // this part of the file ends.
    return error.message.empty() || scanner.FailedAtEnd() ? 0 : -1;
}

} // namespace TalXml
