/*
 * Finds a text by a linear search through a small UTF-8 table and converts it to code page 932
 * anew on each call.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/PluginStrings.h"

#include "Common/Babel.h"

namespace {

struct StringEntry {
    UINT id;
    const char* text; // UTF-8
};

const StringEntry kStrings[] = {
    {IDS_RZA_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
    {IDS_RZA_SUCCESS, "成功"},
    {IDS_RZA_FAILURE, "失敗"},
};

} // namespace

std::string LoadPluginString(UINT id) {
    for (const StringEntry& entry : kStrings)
        if (entry.id == id)
            return babel::utf8_to_sjis_cp932(entry.text);
    return std::string();
}
