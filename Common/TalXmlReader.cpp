#include "Common/TalXmlReader.h"

#include "Common/NativePath.h"
#include "Platform/MessageBox.h"

#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <fstream>
#include <locale>

CTalXmlReader::CTalXmlReader(const std::string& fileName) : m_fileName(fileName) {}

CTalXmlReader::~CTalXmlReader() = default;

bool CTalXmlReader::Read(std::string& errorText, bool showMessage) {
    namespace xml = boost::property_tree::xml_parser;
    try {
        // Opened here rather than by the library: the name is code page 932
        // in memory and UTF-8 on disk.
        const std::string nativeName = ToNativePath(m_fileName);
        std::error_code ec;
        std::ifstream stream;
        if (!std::filesystem::is_directory(nativeName, ec))
            stream.open(nativeName);
        if (!stream.is_open())
            throw xml::xml_parser_error("cannot open file", m_fileName, 0);
        stream.imbue(std::locale());
        try {
            xml::read_xml(stream, m_tree);
        } catch (const std::ios_base::failure&) {
            // The stream buffer throws on a failed read instead of setting a
            // state bit; report it as the library reports a failed read.
            throw xml::xml_parser_error("read error", m_fileName, 0);
        }
        return true;
    } catch (const xml::xml_parser_error& e) {
        errorText = "XMLException Error at file \"" + m_fileName + "\", line " + std::to_string(e.line()) +
                    "\n  Message: " + e.message();
    }
    if (showMessage)
        MessageBox(nullptr, errorText.c_str(), nullptr, MB_ICONERROR);
    return false;
}
