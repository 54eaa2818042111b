// The tiny kernel plug-in's language library for 1033: one of its two texts.

#include "PluginFramework/ZoltpResourceTable.h"

namespace {

const Platform::ResourceTable kEnglish = ZoltpEnglishTable({{9000, "English"}});

} // namespace

ZOLTP_EXPORT_LANGUAGE_TABLE(kEnglish)
