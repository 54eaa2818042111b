# Compiles Lua modules into a library as byte arrays, at build time. Run as a
# script (cmake -P) with -DOUTPUT=<.cpp> -DMODULES=<file;file...>, it defines
#   const ZoltEmbeddedModule* ZoltEmbeddedModules(std::size_t* count);
# (declared in PluginFramework/ZoltEmbeddedModules.h): each module under the
# name of its file without ".lua".

string(REPLACE "," ";" _modules "${MODULES}")
set(_arrays "")
set(_list "")
set(_index 0)
foreach(_file IN LISTS _modules)
  get_filename_component(_name "${_file}" NAME_WE)
  file(READ "${_file}" _hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  # Sixteen bytes a line (the regular expressions know no counted repeats).
  string(REPEAT "0x..," 16 _line)
  string(REGEX REPLACE "(${_line})" "\\1\n    " _bytes "${_bytes}")
  string(REGEX REPLACE "\n    $" "" _bytes "${_bytes}")
  string(APPEND _arrays "// ${_file}\nconst unsigned char kModule${_index}[] = {\n    ${_bytes}\n};\n\n")
  string(APPEND _list "    {\"${_name}\", kModule${_index}, sizeof kModule${_index}},\n")
  math(EXPR _index "${_index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
  "// Written by cmake/KuvoEmbedLua.cmake; do not edit.\n\n"
  "#include \"PluginFramework/ZoltEmbeddedModules.h\"\n\n"
  "namespace {\n\n${_arrays}const ZoltEmbeddedModule kModules[] = {\n${_list}};\n\n} // namespace\n\n"
  "const ZoltEmbeddedModule* ZoltEmbeddedModules(std::size_t* count) {\n"
  "    *count = sizeof kModules / sizeof kModules[0];\n"
  "    return kModules;\n}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
