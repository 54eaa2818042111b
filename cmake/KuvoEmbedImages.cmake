# kuvo_embed_images(<target> [BITMAPS <id>=<file> ...] [ICONS <id>=<file> ...])
#
# Compiles PNG (or BMP) files into a program or library as byte arrays, at
# build time, and defines in it
#   std::vector<Platform::ImageResource> Platform::KuvoEmbeddedBitmaps();
#   std::vector<Platform::ImageResource> Platform::KuvoEmbeddedIcons();
# (declared in Platform/Resources.h) for the images and icons of the
# module's resource table. An icon id may be given several times, one file per
# size. Relative file names are taken from the calling folder. Once per target.
#
# Run as a script (cmake -P) it writes the source: -DMANIFEST=<list> -DOUTPUT=<.cpp>.

include(${CMAKE_CURRENT_LIST_DIR}/KuvoByteArray.cmake)

if(CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS "${MANIFEST}" _entries)
  set(_arrays "")
  set(_lists_bitmap "")
  set(_lists_icon "")
  set(_index 0)
  foreach(_entry IN LISTS _entries)
    if(NOT _entry MATCHES "^(bitmap|icon) ([0-9]+) (.+)$")
      message(FATAL_ERROR "${MANIFEST}: bad line: ${_entry}")
    endif()
    set(_kind ${CMAKE_MATCH_1})
    set(_id ${CMAKE_MATCH_2})
    set(_file "${CMAKE_MATCH_3}")
    file(READ "${_file}" _hex HEX)
    string(SUBSTRING "${_hex}" 0 16 _magic)
    if(NOT _magic STREQUAL "89504e470d0a1a0a" AND NOT _magic MATCHES "^424d")
      message(FATAL_ERROR "${_file}: not a PNG or BMP image (${_kind} ${_id})")
    endif()
    kuvo_byte_array_lines("${_hex}" _bytes)
    string(APPEND _arrays "// ${_file}\nconst unsigned char kImage${_index}[] = {\n    ${_bytes}\n};\n\n")
    string(APPEND _lists_${_kind} "        {${_id}, kImage${_index}, sizeof kImage${_index}},\n")
    math(EXPR _index "${_index} + 1")
  endforeach()
  file(WRITE "${OUTPUT}.tmp"
    "// Written by kuvo_embed_images() (cmake/KuvoEmbedImages.cmake); do not edit.\n\n"
    "#include \"Platform/Resources.h\"\n\n"
    "namespace {\n\n${_arrays}} // namespace\n\n"
    "std::vector<Platform::ImageResource> Platform::KuvoEmbeddedBitmaps() {\n"
    "    return {\n${_lists_bitmap}    };\n}\n\n"
    "std::vector<Platform::ImageResource> Platform::KuvoEmbeddedIcons() {\n"
    "    return {\n${_lists_icon}    };\n}\n")
  file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
  return()
endif()

function(kuvo_embed_images target)
  cmake_parse_arguments(E "" "" "BITMAPS;ICONS" ${ARGN})
  if(E_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kuvo_embed_images(${target}): unexpected arguments: ${E_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "kuvo_embed_images(${target}): no such target")
  endif()
  get_target_property(_done ${target} KUVO_EMBEDDED_IMAGES)
  if(_done)
    message(FATAL_ERROR "kuvo_embed_images(${target}): called twice; give every image in one call")
  endif()
  set_target_properties(${target} PROPERTIES KUVO_EMBEDDED_IMAGES ON)

  set(_manifest "")
  set(_files "")
  foreach(_kind bitmap icon)
    if(_kind STREQUAL "bitmap")
      set(_pairs ${E_BITMAPS})
    else()
      set(_pairs ${E_ICONS})
    endif()
    foreach(_pair IN LISTS _pairs)
      if(NOT _pair MATCHES "^([0-9]+)=(.+)$")
        message(FATAL_ERROR "kuvo_embed_images(${target}): \"${_pair}\" is not <id>=<file>")
      endif()
      set(_id ${CMAKE_MATCH_1})
      get_filename_component(_file "${CMAKE_MATCH_2}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      if(NOT EXISTS "${_file}")
        message(FATAL_ERROR "kuvo_embed_images(${target}): ${_kind} ${_id}: no file ${_file}")
      endif()
      string(APPEND _manifest "${_kind} ${_id} ${_file}\n")
      list(APPEND _files "${_file}")
    endforeach()
  endforeach()

  set(_base ${CMAKE_CURRENT_BINARY_DIR}/${target}.images)
  # Rewritten only when the list changes, so nothing is rebuilt for nothing.
  file(CONFIGURE OUTPUT ${_base}.txt CONTENT "${_manifest}" @ONLY)
  add_custom_command(
    OUTPUT ${_base}.cpp
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${_base}.txt -DOUTPUT=${_base}.cpp -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${_base}.txt ${_files} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/KuvoByteArray.cmake
    COMMENT "Embedding the images of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_base}.cpp)
endfunction()
