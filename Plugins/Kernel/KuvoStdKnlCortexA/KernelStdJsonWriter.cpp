#include "KernelStdJsonWriter.h"

namespace KernelStdJson {

std::string Escape(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '/':
            out += "\\/";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (c < 0x20 || c >= 0x80) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0x0F];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

namespace {

void Indent(std::string& out, int level) {
    out.append(size_t(4 * level), ' ');
}

void Member(std::string& out, int level, const std::string& name) {
    Indent(out, level);
    out += '"';
    out += Escape(name);
    out += "\": ";
}

void Quoted(std::string& out, const std::string& value) {
    out += '"';
    out += Escape(value);
    out += '"';
}

} // namespace

std::string Format(const std::string& prefix, const std::vector<Item>& items) {
    std::string out = "{\n";
    Member(out, 1, prefix);
    out += "{\n";
    Member(out, 2, "count");
    Quoted(out, std::to_string(items.size()));
    out += ",\n";
    Member(out, 2, "item");
    if (items.empty()) {
        out += "\"\"";
    } else {
        out += "[\n";
        for (size_t i = 0; i < items.size(); ++i) {
            Indent(out, 3);
            out += "{\n";
            const Item& item = items[i];
            for (size_t m = 0; m < item.size(); ++m) {
                Member(out, 4, item[m].first);
                Quoted(out, item[m].second);
                out += m + 1 < item.size() ? ",\n" : "\n";
            }
            Indent(out, 3);
            out += i + 1 < items.size() ? "},\n" : "}\n";
        }
        Indent(out, 2);
        out += "]";
    }
    out += "\n";
    Indent(out, 1);
    out += "}\n}\n";
    return out;
}

} // namespace KernelStdJson
