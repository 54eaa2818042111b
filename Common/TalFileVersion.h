#pragma once

#include <string>

// The five texts of a program's or library's version block, read from the
// file without loading it. Texts are code page 932, empty when absent.
class CTalFileVersion {
public:
    CTalFileVersion() = default;
    CTalFileVersion(const CTalFileVersion& other) = default;
    CTalFileVersion& operator=(const CTalFileVersion& other) = default;
    virtual ~CTalFileVersion() = default;

    // Only the Japanese table (041104b0) is read. A file that cannot be read,
    // is not a 64-bit little-endian ELF file or carries no such table gives
    // five empty texts.
    static CTalFileVersion FromFile(const std::string& fileName);

    const std::string& GetProductName() const { return m_productName; }
    const std::string& GetFileVersion() const { return m_fileVersion; }
    const std::string& GetLegalCopyright() const { return m_legalCopyright; }
    const std::string& GetSpecialBuild() const { return m_specialBuild; }
    const std::string& GetFileDescription() const { return m_fileDescription; }

private:
    std::string m_productName;
    std::string m_fileVersion;
    std::string m_legalCopyright;
    std::string m_specialBuild;
    std::string m_fileDescription;
};
