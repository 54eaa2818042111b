# kuvo_version_block(<target> PRODUCT_NAME ... FILE_VERSION ... FILE_DESCRIPTION ...
#                    LEGAL_COPYRIGHT ... [SPECIAL_BUILD ...] [LANGUAGE <id>])
# Embeds a version block (Platform/VersionBlock.h) in the target's binary, in
# the ELF section ".kuvo_version", so that the texts can be read from the file
# without loading it. Texts are given in UTF-8 and stored in code page 932.
# LANGUAGE is the language id of the string table (default 1041, Japanese).
# Call it in the directory that creates the target.
function(kuvo_version_block target)
  set(_keys PRODUCT_NAME FILE_VERSION FILE_DESCRIPTION LEGAL_COPYRIGHT SPECIAL_BUILD)
  cmake_parse_arguments(V "" "LANGUAGE;${_keys}" "" ${ARGN})
  if(V_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kuvo_version_block(${target}): unexpected arguments: ${V_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "kuvo_version_block(${target}): no such target")
  endif()
  get_target_property(_type ${target} TYPE)
  if(NOT _type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
    # A static library's block would end up beside its user's own.
    message(FATAL_ERROR "kuvo_version_block(${target}): only programs and shared libraries carry a version block")
  endif()
  get_target_property(_dir ${target} SOURCE_DIR)
  if(NOT _dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    message(FATAL_ERROR "kuvo_version_block(${target}): call it where the target is created (${_dir})")
  endif()
  foreach(_required PRODUCT_NAME FILE_VERSION FILE_DESCRIPTION LEGAL_COPYRIGHT)
    if(NOT DEFINED V_${_required})
      message(FATAL_ERROR "kuvo_version_block(${target}): ${_required} is required")
    endif()
  endforeach()
  if(NOT DEFINED V_LANGUAGE)
    set(V_LANGUAGE 1041)
  endif()

  set(_content "# Version texts of ${target}: key, then the UTF-8 bytes in hex.\nlanguage ${V_LANGUAGE}\n")
  set(_names ProductName FileVersion FileDescription LegalCopyright SpecialBuild)
  foreach(_key _name IN ZIP_LISTS _keys _names)
    if(DEFINED V_${_key})
      string(HEX "${V_${_key}}" _hex)
      string(APPEND _content "${_name} ${_hex}\n")
    endif()
  endforeach()

  set(_base ${CMAKE_CURRENT_BINARY_DIR}/${target}.kuvo_version)
  # Rewritten only when the texts change, so the target is not rebuilt for nothing.
  file(CONFIGURE OUTPUT ${_base}.txt CONTENT "${_content}" @ONLY)
  add_custom_command(
    OUTPUT ${_base}.c
    COMMAND KuvoVersionBlockWriter ${_base}.txt ${_base}.c
    DEPENDS KuvoVersionBlockWriter ${_base}.txt
    COMMENT "Writing the version block of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_base}.c)
  # A plug-in's library without windows carries the same block.
  if(TARGET ${target}NoWindows)
    target_sources(${target}NoWindows PRIVATE ${_base}.c)
  endif()
endfunction()
