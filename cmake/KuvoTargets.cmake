# Helpers shared by every component's CMakeLists.

# Sources of one folder (not recursive); new files are picked up on the next build.
function(kuvo_glob_sources out_var dir)
  file(GLOB _sources CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.c ${dir}/*.h)
  set(${out_var} ${_sources} PARENT_SCOPE)
endfunction()

# Include roots: every target sees its own layer and those below it, never a
# higher one, so that an include of a higher layer's header fails to compile.
# The layers, lowest first: Encoding; Platform (headless, KuvoPlatform);
# Platform/Gui (KuvoPlatformGui); Common (KuvoCommon); Common/Gui
# (KuvoCommonGui); PluginFramework (ZoltPluginFramework); PluginFramework/Gui
# (ZoltPluginFrameworkGui); the plug-ins (each its own folder); Configurator.
#
# A layer's root is a folder of links in the build tree that stands for the
# source root: it holds only the folders the layer may see, so headers keep
# their full names ("Platform/Module.h"). Each library gives its root to what
# links it (PUBLIC), so a target sees the roots of everything it links and
# nothing else; a target's own root needs to name only what it adds.
#
# The window-system parts of the framework lie inside the headless folders
# (Platform/Gui inside Platform/, and Common/Gui, PluginFramework/Gui): a link
# to Platform/ would show Platform/Gui too. So a root holds Platform/ as a
# real folder of links to each entry of Platform/ but Gui, made at configure
# time (a new entry in the source folder makes the build configure again).
# Moving the Gui folders elsewhere would rename every include of them; the
# links keep the names and cost one folder per root. Only the roots made with
# WINDOWS link the Gui folders; every other root leaves them out, whatever
# folders it names, so that a headless layer of a plug-in (its model or its
# document) cannot reach them even when it names Platform: a layer that makes
# windows gets them by linking the framework's Gui libraries.
set(KUVO_WINDOW_FOLDERS Platform/Gui Common/Gui PluginFramework/Gui)

# Makes <root>/<folder> stand for the source folder: a link to it, or, when
# something inside it is left out (<without>: paths relative to the source
# root), a real folder of links to each of its entries but those.
function(_kuvo_layer_link root folder without)
  set(src ${CMAKE_SOURCE_DIR}/${folder})
  set(dst ${root}/${folder})
  set(inside)
  foreach(path ${without})
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0)
      list(APPEND inside ${path})
    endif()
  endforeach()
  if(NOT inside)
    if(IS_SYMLINK ${dst})
      file(READ_SYMLINK ${dst} target)
      if(target STREQUAL src)
        return()
      endif()
      file(REMOVE ${dst})
    elseif(EXISTS ${dst})
      # A folder of links from an earlier configuration (links only: the
      # sources they point to stay).
      file(REMOVE_RECURSE ${dst})
    endif()
    get_filename_component(parent ${dst} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${src} ${dst} SYMBOLIC)
    return()
  endif()
  if(IS_SYMLINK ${dst})
    file(REMOVE ${dst})
  endif()
  file(MAKE_DIRECTORY ${dst})
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${src} ${src}/*)
  # Entries gone from the source folder, or now left out, go from the links.
  file(GLOB present LIST_DIRECTORIES true RELATIVE ${dst} ${dst}/*)
  foreach(entry ${present})
    if(NOT entry IN_LIST entries OR "${folder}/${entry}" IN_LIST without)
      if(IS_SYMLINK ${dst}/${entry})
        file(REMOVE ${dst}/${entry})
      else()
        file(REMOVE_RECURSE ${dst}/${entry})
      endif()
    endif()
  endforeach()
  foreach(entry ${entries})
    if(NOT "${folder}/${entry}" IN_LIST without)
      _kuvo_layer_link(${root} ${folder}/${entry} "${inside}")
    endif()
  endforeach()
endfunction()

# A layer's include root: a folder of links in the build tree holding only the
# given folders (relative to the source root), without the framework's Gui
# folders unless WINDOWS is given. Sets <out> to the folder.
#   kuvo_layer_root(<out> <layer name> <folder> ... [WINDOWS])
function(kuvo_layer_root out layer)
  cmake_parse_arguments(R "WINDOWS" "" "" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  set(without)
  if(NOT R_WINDOWS)
    set(without ${KUVO_WINDOW_FOLDERS})
  endif()
  # A root made earlier for other folders starts again: a link it no longer
  # names would keep showing its folder (removing a folder of links leaves
  # the sources they point to).
  set(stamp "${R_UNPARSED_ARGUMENTS};${without}")
  if(EXISTS ${root}/.folders)
    file(READ ${root}/.folders previous)
    if(NOT previous STREQUAL stamp)
      file(REMOVE_RECURSE ${root})
    endif()
  elseif(EXISTS ${root})
    file(REMOVE_RECURSE ${root})
  endif()
  file(MAKE_DIRECTORY ${root})
  file(WRITE ${root}/.folders "${stamp}")
  foreach(folder ${R_UNPARSED_ARGUMENTS})
    _kuvo_layer_link(${root} ${folder} "${without}")
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The include roots of a plug-in made of three layers, the folders Model/,
# Document/ and UI/ of the current source folder: <prefix>_MODEL_ROOT shows
# the model only, <prefix>_DOCUMENT_ROOT the model and the document,
# <prefix>_UI_ROOT all three and the framework's window folders (for the
# windows, the texts with the windows' templates, and the tests).
# Each layer links the framework's libraries it needs, whose own roots show
# the framework.
#   kuvo_plugin_layer_roots(<prefix>)
function(kuvo_plugin_layer_roots prefix)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(name ${folder} NAME)
  kuvo_layer_root(model ${name}Model ${folder}/Model)
  kuvo_layer_root(document ${name}Document ${folder}/Model ${folder}/Document)
  kuvo_layer_root(ui ${name}Ui ${folder}/Model ${folder}/Document ${folder}/UI ${KUVO_WINDOW_FOLDERS} WINDOWS)
  set(${prefix}_MODEL_ROOT ${model} PARENT_SCOPE)
  set(${prefix}_DOCUMENT_ROOT ${document} PARENT_SCOPE)
  set(${prefix}_UI_ROOT ${ui} PARENT_SCOPE)
  # The plug-in's tests (kuvo_add_test in the same folder) see all of it,
  # their own folders and fixtures included.
  kuvo_layer_root(tests ${name}Tests ${folder} ${KUVO_WINDOW_FOLDERS} WINDOWS)
  set(KUVO_PLUGIN_TEST_ROOT ${tests} PARENT_SCOPE)
endfunction()

# Proof that a target's include directories hold its wall: a header it may
# include compiles with them, a header of a higher layer does not. Each case
# is a test (named LayerWall.<target>.*) that runs the compiler on a
# one-line file with -fsyntax-only and the include directories the build
# gives <target> (its own and what it links). A plug-in calls it for its own
# layer targets, e.g. its model refusing a header of its windows.
#   kuvo_check_layer_wall(<target> ALLOWED <header> ... REFUSED <header> ...)
function(kuvo_check_layer_wall target)
  cmake_parse_arguments(W "" "" "ALLOWED;REFUSED" ${ARGN})
  set(dir ${CMAKE_BINARY_DIR}/layer-wall/${target})
  file(GENERATE OUTPUT ${dir}/includes.txt
       CONTENT "$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,\n>\n")
  foreach(kind ALLOWED REFUSED)
    foreach(header ${W_${kind}})
      string(MAKE_C_IDENTIFIER "${header}" name)
      add_test(NAME LayerWall.${target}.${kind}.${name}
        COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DINCLUDES=${dir}/includes.txt
                -DHEADER=${header} -DEXPECT=${kind} -DWORK=${dir}
                -P ${CMAKE_SOURCE_DIR}/cmake/KuvoLayerWall.cmake)
    endforeach()
  endforeach()
endfunction()

# One GoogleTest program per component, from the .cpp files of its tests/ folder.
#   kuvo_add_test(<name> [DIR <dir>] [SOURCES ...] LIBS ... [ENVIRONMENT ...])
function(kuvo_add_test name)
  cmake_parse_arguments(T "" "DIR" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT T_DIR)
    set(T_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  kuvo_glob_sources(_sources ${T_DIR})
  if(NOT _sources AND NOT T_SOURCES)
    return()
  endif()
  add_executable(${name} ${_sources} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${T_DIR} ${KUVO_PLUGIN_TEST_ROOT})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KUVO_TEST_BIN_DIR})
  target_compile_definitions(${name} PRIVATE
    KUVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KUVO_BIN_DIR="${KUVO_BIN_DIR}"
    KUVO_TEST_DATA_DIR="${T_DIR}/data"
    KUVO_TEST_WORK_DIR="${CMAKE_CURRENT_BINARY_DIR}/${name}.work")
  # A test is named as the program names it. With pretty values, CMake puts
  # a parameter's printed value into the name, and keeps the whole "#
  # GetParam() = ..." of a test whose cases have names of their own: names of
  # hundreds of characters that ctest pads every line of its output to (and,
  # for a value holding pointers, a name that changed from build to build).
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${T_ENVIRONMENT}")
endfunction()

# A plug-in's code as two static libraries of the same objects (its layers'
# OBJECTS libraries, each compiled once): <core>, all of it and PAGES, the
# sources that make the plug-in's pages (the plug-in library and the tests
# link it), and <core>NoWindows, all but PAGES, so that nothing of the window
# system comes in. INCLUDES are public include folders; LIBS what the code
# needs besides the framework's windows.
#   kuvo_add_plugin_core(<core> OBJECTS ... PAGES ... INCLUDES ... LIBS ...)
function(kuvo_add_plugin_core core)
  cmake_parse_arguments(C "" "" "OBJECTS;PAGES;INCLUDES;LIBS" ${ARGN})
  set(_objects)
  foreach(_library ${C_OBJECTS})
    list(APPEND _objects $<TARGET_OBJECTS:${_library}>)
  endforeach()
  add_library(${core}NoWindows STATIC ${_objects})
  add_library(${core} STATIC ${_objects} ${C_PAGES})
  foreach(_target ${core}NoWindows ${core})
    target_include_directories(${_target} PUBLIC ${C_INCLUDES})
    target_link_libraries(${_target} PUBLIC ${C_LIBS})
  endforeach()
  target_link_libraries(${core} PUBLIC ZoltPluginFrameworkGui)
endfunction()

# The file name of a plug-in's library without windows beside <name>.so; the
# host loads it in place of <name>.so where no window system is loaded.
set(KUVO_NO_WINDOWS_SUFFIX ".headless")

# A plug-in library: <name>.so (no "lib" prefix) built straight into its
# folder under the program folder, with the files of its data/ folder beside it
# (installed: the library under the library folder, the data under the data
# folder, at the same relative place).
# It exports GetPluginApi, ZoltpStartPlugin and ZoltpFinishPlugin only.
# OUTPUT_DIR (an absolute folder) builds it elsewhere, not installed: test plug-ins.
# NO_WINDOWS_LIBS builds <name>.headless.so beside it from the same SOURCES
# (compiled with ZOLTP_WITHOUT_WINDOWS) and those libraries: the library a
# headless run loads, without the window system.
#   kuvo_add_plugin(<name> FOLDER <path under bin> | OUTPUT_DIR <folder> SOURCES ... LIBS ...
#                   [NO_WINDOWS_LIBS ...])
function(kuvo_add_plugin name)
  cmake_parse_arguments(P "" "FOLDER;OUTPUT_DIR" "SOURCES;LIBS;NO_WINDOWS_LIBS" ${ARGN})
  if(P_OUTPUT_DIR)
    set(_out ${P_OUTPUT_DIR})
  else()
    set(_out ${KUVO_BIN_DIR}/${P_FOLDER})
  endif()
  set(_exports ${CMAKE_SOURCE_DIR}/PluginFramework/ZoltpPluginExports.map)
  add_library(${name} MODULE ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${_out})
  set(_libraries ${name})
  if(P_NO_WINDOWS_LIBS)
    add_library(${name}NoWindows MODULE ${P_SOURCES})
    target_link_libraries(${name}NoWindows PRIVATE ${P_NO_WINDOWS_LIBS})
    target_compile_definitions(${name}NoWindows PRIVATE ZOLTP_WITHOUT_WINDOWS)
    set_target_properties(${name}NoWindows PROPERTIES
      PREFIX "" OUTPUT_NAME "${name}${KUVO_NO_WINDOWS_SUFFIX}" SUFFIX ".so"
      LIBRARY_OUTPUT_DIRECTORY ${_out})
    # Built whenever the plug-in is.
    add_dependencies(${name} ${name}NoWindows)
    list(APPEND _libraries ${name}NoWindows)
  endif()
  foreach(_library ${_libraries})
    target_link_options(${_library} PRIVATE -Wl,--no-undefined -Wl,--version-script=${_exports})
    set_property(TARGET ${_library} APPEND PROPERTY LINK_DEPENDS ${_exports})
  endforeach()
  if(P_OUTPUT_DIR)
    return()
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data)
    add_custom_target(${name}_data ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/data ${_out}
      COMMENT "Staging ${name} data")
    install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data/ DESTINATION ${KUVO_INSTALL_DATA_DIR}/${P_FOLDER})
  endif()
  file(RELATIVE_PATH _to_bin ${_out} ${KUVO_BIN_DIR})
  set_target_properties(${_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN/${_to_bin}")
  install(TARGETS ${_libraries} LIBRARY DESTINATION ${KUVO_INSTALL_LIB_DIR}/${P_FOLDER})
endfunction()

# A UI-language library <stem>.<language>.so beside a module (the program or a
# plug-in): only a resource table, exported as KuvoResourceTable. Built into
# the module's folder and installed beside it.
#   kuvo_add_language_library(<module target> <language id> SOURCES ...)
function(kuvo_add_language_library module language)
  cmake_parse_arguments(L "" "" "SOURCES" ${ARGN})
  get_target_property(_type ${module} TYPE)
  if(_type STREQUAL "EXECUTABLE")
    get_target_property(_dir ${module} RUNTIME_OUTPUT_DIRECTORY)
  else()
    get_target_property(_dir ${module} LIBRARY_OUTPUT_DIRECTORY)
  endif()
  if(NOT _dir)
    set(_dir ${KUVO_BIN_DIR})
  endif()
  get_target_property(_stem ${module} OUTPUT_NAME)
  if(NOT _stem)
    set(_stem ${module})
  endif()
  set(_target ${module}Language${language})
  add_library(${_target} MODULE ${L_SOURCES})
  # The texts are the module's: they see what its code sees.
  target_include_directories(${_target} PRIVATE $<TARGET_PROPERTY:${module},INCLUDE_DIRECTORIES>)
  target_link_options(${_target} PRIVATE -Wl,--no-undefined)
  set_target_properties(${_target} PROPERTIES
    PREFIX "" OUTPUT_NAME "${_stem}.${language}" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${_dir})
  file(RELATIVE_PATH _folder ${KUVO_BIN_DIR} ${_dir})
  if(NOT _folder MATCHES "^\\.\\.")
    install(TARGETS ${_target} LIBRARY DESTINATION ${KUVO_INSTALL_LIB_DIR}/${_folder})
  endif()
endfunction()

# kuvo_add_pictures_tool(<target> <source>): a plug-in's picture tool (see
# PluginFramework/tools/PixelCanvas.h), built on demand into build/tools. It
# sees the canvas and its plug-in's folder.
function(kuvo_add_pictures_tool target source)
  add_executable(${target} EXCLUDE_FROM_ALL ${source})
  file(RELATIVE_PATH _folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  kuvo_layer_root(_root ${target} PluginFramework/tools ${_folder})
  target_include_directories(${target} PRIVATE ${_root})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endfunction()

# kuvo_embed_images(): PNG files compiled into a module's resource table.
include(${CMAKE_CURRENT_LIST_DIR}/KuvoEmbedImages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/KuvoCompileLua.cmake)
