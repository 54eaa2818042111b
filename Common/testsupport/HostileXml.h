#pragma once

// Inputs that every XML reader must refuse quickly and without harm, as the
// readers' tests share them: nesting deep enough to overflow a recursive
// parser's stack, one element with attributes enough to keep TinyXML busy for
// many seconds, and files that are no regular files (a device that never
// ends, a pipe that never answers).

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace HostileXml {

// A device that reads without end.
constexpr const char* kEndlessDevice = "/dev/zero";

// `before`, then `levels` nested elements, then `after`: put it where a
// reader descends, e.g. Deep("<KuvoProject fileversion=\"300\"><Propertys>",
// "</Propertys></KuvoProject>").
inline std::string Deep(const std::string& before, const std::string& after, int levels = 100000) {
    std::string text = before;
    for (int i = 0; i < levels; ++i)
        text += "<d>";
    for (int i = 0; i < levels; ++i)
        text += "</d>";
    return text + after;
}

// An element named `name` with `count` attributes, then `rest` (its content
// and end tag, or "/>"): Wide("KuvoProject", " fileversion=\"300\">...</KuvoProject>").
inline std::string Wide(const std::string& name, const std::string& rest, int count = 40000) {
    std::string text = "<" + name;
    for (int i = 0; i < count; ++i)
        text += " a" + std::to_string(i) + "=\"\"";
    return text + rest;
}

// A named pipe without a writer at the path (native): opening it to read
// waits for a writer unless the reader takes care.
inline bool MakePipe(const std::string& path) {
    ::unlink(path.c_str());
    return ::mkfifo(path.c_str(), 0600) == 0;
}

// One file a reader must refuse, and the message it must give.
struct File {
    std::string name;
    std::string path; // native
    std::string message;
};

// The four kinds, laid out in the folder as documents with the root element
// `root` (a name, perhaps with attributes) holding `inside`, the depth or the attributes where a reader of
// such documents looks. The device is left out for a reader that may write
// the file it could not read (the options file is written anew).
inline std::vector<File> Files(const std::string& folder, const std::string& root, const std::string& inside,
                               bool withDevice = true) {
    const auto write = [](const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    };
    const std::string end = "</" + root.substr(0, root.find(' ')) + ">";
    std::vector<File> files;
    files.push_back({"deep", folder + "/deep.xml", "elements nested more than 256 levels deep"});
    write(files.back().path, Deep("<" + root + ">" + inside, end));
    files.push_back({"wide", folder + "/wide.xml", "more than 256 attributes in one element"});
    write(files.back().path, Wide(root, ">" + inside + end));
    if (withDevice)
        files.push_back({"device", kEndlessDevice, "not a regular file"});
    files.push_back({"pipe", folder + "/pipe.xml", "not a regular file"});
    MakePipe(files.back().path);
    return files;
}

} // namespace HostileXml
