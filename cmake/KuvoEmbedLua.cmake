# Compiles Lua modules into a library as byte arrays, at build time. Run as a
# script (cmake -P) with -DOUTPUT=<.cpp> -DMODULES=<file,file...> and
# -DCOMPILED=<file,file...> (each module as ZoltLuaCompile wrote it, in the
# same order), it defines
#   const ZoltEmbeddedModule* ZoltEmbeddedModules(std::size_t* count);
# (declared in PluginFramework/ZoltEmbeddedModules.h): each module under the
# name of its file without ".lua", with its text and its compiled form.
# With -DFUNCTION=<name> the function is <name> instead and each entry is
# named after its whole file name (a plug-in's scripts, ZoltScriptEngine's
# SetBuiltScripts).

include(${CMAKE_CURRENT_LIST_DIR}/KuvoByteArray.cmake)

string(REPLACE "," ";" _modules "${MODULES}")
string(REPLACE "," ";" _compiled "${COMPILED}")
if(NOT FUNCTION)
  set(FUNCTION ZoltEmbeddedModules)
  set(_part NAME_WE)
else()
  set(_part NAME)
endif()
set(_arrays "")
set(_list "")
set(_index 0)
foreach(_file IN LISTS _modules)
  get_filename_component(_name "${_file}" ${_part})
  list(GET _compiled ${_index} _binary)
  file(READ "${_file}" _hex HEX)
  kuvo_byte_array_lines("${_hex}" _bytes)
  file(READ "${_binary}" _hex HEX)
  kuvo_byte_array_lines("${_hex}" _code)
  string(APPEND _arrays "// ${_file}\nconst unsigned char kModule${_index}[] = {\n    ${_bytes}\n};\n"
    "const unsigned char kCompiled${_index}[] = {\n    ${_code}\n};\n\n")
  string(APPEND _list
    "    {\"${_name}\", kModule${_index}, sizeof kModule${_index}, kCompiled${_index}, sizeof kCompiled${_index}},\n")
  math(EXPR _index "${_index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
  "// Written by cmake/KuvoEmbedLua.cmake; do not edit.\n\n"
  "#include \"PluginFramework/ZoltEmbeddedModules.h\"\n\n"
  "namespace {\n\n${_arrays}const ZoltEmbeddedModule kModules[] = {\n${_list}};\n\n} // namespace\n\n"
  "const ZoltEmbeddedModule* ${FUNCTION}(std::size_t* count) {\n"
  "    *count = sizeof kModules / sizeof kModules[0];\n"
  "    return kModules;\n}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
