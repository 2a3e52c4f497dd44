# Helpers shared by every folder of the build.

# corvane_split_sources(<dir> <core_var> <window_var>)
# A source is a window file when it is named *window.cpp or *dialog.cpp or lives
# under a qt/ folder; every other .cpp of <dir> (recursively) is core.
function(corvane_split_sources dir core_var window_var)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(core "")
  set(win "")
  foreach(f ${all})
    corvane_is_window_file(${f} is_win)
    if(is_win)
      list(APPEND win ${f})
    else()
      list(APPEND core ${f})
    endif()
  endforeach()
  set(${core_var} ${core} PARENT_SCOPE)
  set(${window_var} ${win} PARENT_SCOPE)
endfunction()

# corvane_library(<name> [LINKS libs...] [UI_LINKS libs...])
# Makes the shared library <name> from the core sources of the calling folder
# and, when the folder has window files, the shared library <name>ui from them.
function(corvane_library name)
  cmake_parse_arguments(A "" "" "LINKS;UI_LINKS" ${ARGN})
  corvane_split_sources(${CMAKE_CURRENT_SOURCE_DIR} core win)
  add_library(${name} SHARED ${core})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC common platform ${A_LINKS})
  set_property(GLOBAL APPEND PROPERTY CORVANE_SHARED_LIBRARIES ${name})
  if(win)
    add_library(${name}ui SHARED ${win})
    target_link_libraries(${name}ui PUBLIC ${name} platformqt Qt6::Widgets ${A_UI_LINKS})
    set_property(GLOBAL APPEND PROPERTY CORVANE_SHARED_LIBRARIES ${name}ui)
  endif()
endfunction()

# corvane_test(<name> [QT_MAIN] LINKS libs...): one GoogleTest program from the .cpp files
# of the calling folder; QT_MAIN gives it the window tests' main (offscreen
# QApplication, host in memory) instead of GoogleTest's. Tests are discovered
# when ctest runs, so they see the environment that test.sh sets up (offscreen platform, sanitizer options).
function(corvane_test name)
  cmake_parse_arguments(A "QT_MAIN" "" "LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(A_QT_MAIN)
    list(APPEND srcs ${CMAKE_SOURCE_DIR}/tests/qtmain.cpp)
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_LINKS} GTest::gtest GTest::gmock)
  if(NOT A_QT_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    CORVANE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    CORVANE_SAMPLES="${CMAKE_SOURCE_DIR}/samples"
    CORVANE_SHOTS="${CMAKE_BINARY_DIR}/shots")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# corvane_is_window_file(<file> <var>): a window file is named *window.cpp or
# *dialog.cpp or lives under a qt/ folder; every other source is core.
function(corvane_is_window_file file var)
  if(file MATCHES "(window|dialog)\\.cpp$" OR file MATCHES "(^|/)qt/")
    set(${var} TRUE PARENT_SCOPE)
  else()
    set(${var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# corvane_app_library(<name> [WINDOWS] SOURCES files... [LINKS libs...])
# One static library of the program, from the sources listed (a missing file
# stops the configure). The headers of its folder are included as
# "<folder>/x.h" through an include root that holds that one folder, and only
# the library and the targets linking it see that root: a folder cannot
# include the headers of a folder it does not link. A core library takes no
# window file, a WINDOWS library nothing else.
function(corvane_app_library name)
  cmake_parse_arguments(A "WINDOWS" "" "SOURCES;LINKS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(f ${A_SOURCES})
    corvane_is_window_file(${f} win)
    if(A_WINDOWS AND NOT win)
      message(FATAL_ERROR "${folder}/${f} is core: it belongs in a core library, not in ${name}")
    elseif(NOT A_WINDOWS AND win)
      message(FATAL_ERROR "${folder}/${f} is a window file: it belongs in a WINDOWS library, not in ${name}")
    endif()
  endforeach()
  add_library(${name} STATIC ${A_SOURCES})
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(REMOVE ${root}/${folder})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${A_LINKS})
  set_property(DIRECTORY APPEND PROPERTY CORVANE_LISTED_SOURCES ${A_SOURCES})
endfunction()

# corvane_sources_complete([listed files...]): every .cpp under the calling
# folder is in the source list of one of its targets; a file left out would
# otherwise be skipped without a word (a CLI command that registers itself
# would just be missing).
function(corvane_sources_complete)
  get_property(listed DIRECTORY PROPERTY CORVANE_LISTED_SOURCES)
  list(APPEND listed ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(f ${all})
    # A subfolder with a CMakeLists.txt of its own checks its own sources.
    string(REGEX MATCH "^[^/]+/" sub "${f}")
    if(sub AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}CMakeLists.txt)
      continue()
    endif()
    if(NOT f IN_LIST listed)
      file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_LIST_FILE})
      message(FATAL_ERROR "${f} is in no source list of ${here}: add it there")
    endif()
  endforeach()
endfunction()
