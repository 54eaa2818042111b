# One case of kuvo_check_layer_wall() (cmake/KuvoTargets.cmake), run as a
# test: compiles a file that includes HEADER with the include directories
# listed in INCLUDES (one a line) and checks the outcome. EXPECT=ALLOWED: it
# compiles. EXPECT=REFUSED: it fails because HEADER is not found (any other
# error would prove nothing about the wall).
#   cmake -DCOMPILER=<c++> -DINCLUDES=<file> -DHEADER=<name> -DEXPECT=ALLOWED|REFUSED
#         -DWORK=<folder> -P KuvoLayerWall.cmake
file(STRINGS ${INCLUDES} _dirs)
set(_flags)
foreach(_dir ${_dirs})
  if(_dir)
    list(APPEND _flags -I${_dir})
  endif()
endforeach()
string(MAKE_C_IDENTIFIER "${HEADER}" _name)
set(_source ${WORK}/${_name}.cpp)
file(WRITE ${_source} "#include \"${HEADER}\"\n")
execute_process(COMMAND ${COMPILER} -std=c++17 -fsyntax-only ${_flags} ${_source}
                RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(EXPECT STREQUAL "ALLOWED")
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "${HEADER} should compile with these include folders:\n${_dirs}\n${_err}")
  endif()
  message(STATUS "${HEADER}: compiles")
else()
  if(_result EQUAL 0)
    message(FATAL_ERROR "${HEADER} is reachable, a layer above these include folders:\n${_dirs}")
  endif()
  # The messages of GCC and of Clang for the file itself not found.
  string(FIND "${_err}" "${HEADER}: No such file" _gcc)
  string(FIND "${_err}" "'${HEADER}' file not found" _clang)
  if(_gcc EQUAL -1 AND _clang EQUAL -1)
    message(FATAL_ERROR "${HEADER} failed for another reason than not being found:\n${_err}")
  endif()
  message(STATUS "${HEADER}: not found, as it should be")
endif()
