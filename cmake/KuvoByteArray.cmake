# kuvo_byte_array_lines(<hex> <var>): the bytes of a file read with
# file(READ ... HEX) as the body of a C array, "0x..," sixteen bytes a line,
# the lines after the first indented by four spaces. For the scripts that
# compile files into a module (KuvoEmbedImages.cmake, KuvoEmbedLua.cmake).
function(kuvo_byte_array_lines hex var)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${hex}")
  # Sixteen bytes a line (the regular expressions know no counted repeats).
  string(REPEAT "0x..," 16 _line)
  string(REGEX REPLACE "(${_line})" "\\1\n    " _bytes "${_bytes}")
  string(REGEX REPLACE "\n    $" "" _bytes "${_bytes}")
  set(${var} "${_bytes}" PARENT_SCOPE)
endfunction()
