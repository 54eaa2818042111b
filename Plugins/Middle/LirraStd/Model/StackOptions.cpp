#include "StackOptions.h"

#include "DescriptionFile.h"

#include "PluginFramework/PtreeValue.h"

using boost::property_tree::ptree;

namespace {

int32_t ReadOption(const ptree& node, const char* path, int32_t whenMissing) {
    return ReadPtreeNumber<int32_t>(node, path, whenMissing);
}
bool ReadOption(const ptree& node, const char* path, bool whenMissing) {
    return ReadPtreeBool(node, path, whenMissing);
}
std::string FormatOption(int32_t value) {
    return std::to_string(value);
}
std::string FormatOption(bool value) {
    return FormatPtreeBool(value);
}

} // namespace

bool StackOptions::operator==(const StackOptions& other) const {
#define LIRRA_STACK_OPTION_EQUAL(type, group, key, builtIn, whenMissing)                                     \
    if (key != other.key)                                                                                    \
        return false;
    LIRRA_STACK_OPTIONS(LIRRA_STACK_OPTION_EQUAL)
#undef LIRRA_STACK_OPTION_EQUAL
    return true;
}

void ReadStackParams(const ptree& node, StackOptions& options) {
#define LIRRA_STACK_OPTION_READ(type, group, key, builtIn, whenMissing)                                      \
    options.key = ReadOption(node, #group "." #key, LIRRA_STACK_OPTION_TYPE_##type(whenMissing));
    LIRRA_STACK_OPTIONS(LIRRA_STACK_OPTION_READ)
#undef LIRRA_STACK_OPTION_READ
}

void WriteStackParams(ptree& node, const StackOptions& options) {
    ptree* group = nullptr;
    std::string groupName;
#define LIRRA_STACK_OPTION_WRITE(type, groupTag, key, builtIn, whenMissing)                                  \
    if (groupName != #groupTag) {                                                                            \
        groupName = #groupTag;                                                                               \
        group = &node.add_child(#groupTag, ptree());                                                         \
    }                                                                                                        \
    group->add(#key, FormatOption(options.key));
    LIRRA_STACK_OPTIONS(LIRRA_STACK_OPTION_WRITE)
#undef LIRRA_STACK_OPTION_WRITE
}

bool LoadStackParamFile(StackOptions& options, const std::string& path, std::string* cause) {
    boost::property_tree::ptree tree;
    const boost::property_tree::ptree::value_type* root = nullptr;
    std::string why;
    if (!ReadInstalledXml(path, "LirraParams", tree, root, why)) {
        if (cause)
            *cause = why;
        return false;
    }
    ReadStackParams(root->second, options);
    return true;
}
