#include "Configurator/SafeFile.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"

#include <boost/property_tree/xml_parser.hpp>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

std::string MakeSiblingTempPath(const std::string& path, const std::string& extension) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = GetDirectoryName(path);
    const std::string prefix =
        (folder.empty() ? std::string() : folder + "/") + "." + GetFileName(path) + ".";
    for (;;) {
        const std::string candidate =
            prefix + std::to_string(getpid()) + "-" + std::to_string(counter++) + "." + extension;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(ToNativePath(candidate), ec)))
            return candidate;
    }
}

bool WriteXmlTree(const std::string& path, const boost::property_tree::ptree& tree, std::string& errorText) {
    namespace xml = boost::property_tree::xml_parser;
    try {
        std::ofstream stream(ToNativePath(path), std::ios::binary | std::ios::trunc);
        if (!stream.is_open())
            throw xml::xml_parser_error("cannot open file", path, 0);
        xml::write_xml(stream, tree, xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
        stream.flush();
        if (!stream)
            throw xml::xml_parser_error("write error", path, 0);
        return true;
    } catch (const xml::xml_parser_error& e) {
        errorText = "XMLException Error at file \"" + path + "\", line " + std::to_string(e.line()) +
                    "\n  Message: " + e.message();
    }
    return false;
}

bool ReplaceFileWith(const std::string& target, const std::string& source, std::string& errorText) {
    const std::string from = ToNativePath(source);
    const std::string to = ToNativePath(target);
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    if (errno != EXDEV) {
        errorText = std::strerror(errno);
        return false;
    }
    // Another file system: a complete copy beside the target moves over it.
    const std::string sibling = MakeSiblingTempPath(target, GetFileExtension(target));
    if (!CopyFileContents(source, sibling, errorText)) {
        RemoveFile(sibling);
        return false;
    }
    if (std::rename(ToNativePath(sibling).c_str(), to.c_str()) != 0) {
        errorText = std::strerror(errno);
        RemoveFile(sibling);
        return false;
    }
    RemoveFile(source);
    return true;
}

bool WriteXmlTreeSafely(const std::string& path, const boost::property_tree::ptree& tree,
                        std::string& errorText) {
    const std::string temp = MakeSiblingTempPath(path, GetFileExtension(path));
    if (!WriteXmlTree(temp, tree, errorText)) {
        RemoveFile(temp);
        // The message names the file the caller asked for.
        const std::size_t at = errorText.find(temp);
        if (at != std::string::npos)
            errorText.replace(at, temp.size(), path);
        return false;
    }
    if (!ReplaceFileWith(path, temp, errorText)) {
        errorText = "XMLException Error at file \"" + path + "\", line 0\n  Message: " + errorText;
        RemoveFile(temp);
        return false;
    }
    return true;
}
