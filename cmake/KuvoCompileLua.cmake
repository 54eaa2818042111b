# kuvo_compile_lua(VAR NAME <name> [FUNCTION <function>] FILES <file.lua>...)
# Compiles Lua files at build time with ZoltLuaCompile and writes a source
# that holds each as its text and its compiled form (cmake/KuvoEmbedLua.cmake),
# defining ZoltEmbeddedModules() or, with FUNCTION, that function; VAR names
# the source, to add to a target. NAME tells the build's messages and files
# apart.
function(kuvo_compile_lua var)
  cmake_parse_arguments(C "" "NAME;FUNCTION" "FILES" ${ARGN})
  set(_folder ${CMAKE_CURRENT_BINARY_DIR}/${C_NAME}.lua)
  set(_compiled "")
  foreach(_file IN LISTS C_FILES)
    get_filename_component(_name ${_file} NAME)
    set(_out ${_folder}/${_name}c)
    add_custom_command(
      OUTPUT ${_out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_folder}
      COMMAND ZoltLuaCompile ${_file} ${_out}
      DEPENDS ${_file} ZoltLuaCompile
      COMMENT "Compiling the Lua file ${_name}"
      VERBATIM)
    list(APPEND _compiled ${_out})
  endforeach()
  set(_source ${CMAKE_CURRENT_BINARY_DIR}/${C_NAME}.cpp)
  string(REPLACE ";" "," _files "${C_FILES}")
  string(REPLACE ";" "," _compiledList "${_compiled}")
  set(_function "")
  if(C_FUNCTION)
    set(_function -DFUNCTION=${C_FUNCTION})
  endif()
  add_custom_command(
    OUTPUT ${_source}
    COMMAND ${CMAKE_COMMAND} -DMODULES=${_files} -DCOMPILED=${_compiledList} -DOUTPUT=${_source} ${_function}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/KuvoEmbedLua.cmake
    DEPENDS ${C_FILES} ${_compiled} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/KuvoEmbedLua.cmake
            ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/KuvoByteArray.cmake
    COMMENT "Embedding the Lua files of ${C_NAME}"
    VERBATIM)
  set(${var} ${_source} PARENT_SCOPE)
endfunction()
