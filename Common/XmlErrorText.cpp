#include "Common/XmlErrorText.h"

namespace {

std::string Place(const std::string& path, std::size_t line) {
    return "XMLException Error at file \"" + path + "\", line " + std::to_string(line);
}

} // namespace

std::string XmlErrorText(const std::string& path, std::size_t line, const std::string& message) {
    return Place(path, line) + "\n  Message: " + message;
}

std::string XmlErrorText(const std::string& path, std::size_t row, std::size_t column,
                         const std::string& message) {
    return Place(path, row) + ", column " + std::to_string(column) + "\n   Message: " + message;
}
