#include "Common/TinyXmlFile.h"

#include "Common/NativePath.h"

#include <sys/stat.h>

#include <cstdio>

bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& cp932Path) {
    document.Clear();
    document.ClearError(); // a reused document must not keep an old error
    document.SetValue(cp932Path);
    std::FILE* file = std::fopen(ToNativePath(cp932Path).c_str(), "rb");
    // Only a regular file has a size to read: the loader takes a folder's
    // seek position for its length and would ask for an impossible buffer.
    struct stat st {};
    if (file && (fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode))) {
        std::fclose(file);
        file = nullptr;
    }
    if (!file) {
        document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    const bool loaded = document.LoadFile(file, TIXML_ENCODING_LEGACY);
    std::fclose(file);
    return loaded;
}

std::string TinyXmlErrorText(const TiXmlDocument& document) {
    // ErrorRow and ErrorCol already count from 1.
    return "XMLException Error at file \"" + std::string(document.Value()) + "\", line " +
           std::to_string(document.ErrorRow()) + ", column " + std::to_string(document.ErrorCol()) +
           "\n   Message: " + document.ErrorDesc();
}
