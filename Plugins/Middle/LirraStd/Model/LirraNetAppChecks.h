#pragma once

#include "PluginFramework/ZoltSettingReading.h"

#include <string>
#include <vector>

class CLirraNetApp;
class CLirraNetAppList;

// What the applications' checks share.

// The plug-in's text of that id with its places filled.
std::string NetAppText(unsigned id, const std::vector<std::string>& values = {});
// The object an application's lines name: "NetApplication <name>".
std::string NetAppObject(const CLirraNetApp& app);
// A line of the stack's section about the object, its keys and their
// values; the problem is the text of that id with its places filled.
std::string NetAppLine(const std::string& object, const std::vector<ZoltKeyValue>& keys, unsigned id,
                       const std::vector<std::string>& values = {});
// Six pairs of hexadecimal digits (either case) joined by hyphens.
bool IsMacAddressText(const std::string& text);
// The pattern the SNTP client's sample task takes for its server: at least
// two runs of 1 to 63 letters, digits or hyphens, each two joined by exactly
// one character of any kind (so dotted names and IPv4 addresses pass, and so
// does any such word of three characters or more).
bool IsServerAddressPattern(const std::string& text);

// Message 7144 with the application's name when it runs over SSL (its key
// set) and SSL is installed but off.
void AddSslMessage(const CLirraNetApp& app, const char* key, bool ssl, const CLirraNetAppList& list,
                   std::vector<std::string>& errors);
// The message of the application when the file-system application is missing or not used.
void AddFileSystemMessage(const CLirraNetApp& app, unsigned id, const CLirraNetAppList& list,
                          std::vector<std::string>& errors);

// The file lists of the applications whose files were copied always and
// whose scripts did not run before stack version 300.
inline bool CopiesBefore300(unsigned version, bool enable) {
    return version < 300 || enable;
}
inline bool RunsScriptsFrom300(unsigned version, bool enable) {
    return version >= 300 && enable;
}
