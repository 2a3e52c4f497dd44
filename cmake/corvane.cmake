# Helpers shared by every folder of the build.

# corvane_split_sources(<dir> <core_var> <window_var>)
# A source is a window file when it is named *window.cpp or *dialog.cpp or lives
# under a qt/ folder; every other .cpp of <dir> (recursively) is core.
function(corvane_split_sources dir core_var window_var)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(core "")
  set(win "")
  foreach(f ${all})
    if(f MATCHES "(window|dialog)\\.cpp$" OR f MATCHES "/qt/")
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
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC common platform ${A_LINKS})
  if(win)
    add_library(${name}ui SHARED ${win})
    target_link_libraries(${name}ui PUBLIC ${name} platformqt Qt6::Widgets ${A_UI_LINKS})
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
