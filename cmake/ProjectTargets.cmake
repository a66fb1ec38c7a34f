# Shared settings for the project's own targets.

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic>)
target_include_directories(project_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_definitions(project_options INTERFACE
  BOOST_ASIO_NO_DEPRECATED
  $<$<CONFIG:Debug>:TRADEHALL_DEBUG=1>)

# Folders built in Debug builds only: the developer hub and its tests.
set(PROJECT_DEBUG_ONLY_DIRS
  ${CMAKE_SOURCE_DIR}/tradehall/shell/devhub
  ${CMAKE_SOURCE_DIR}/tests/tradehall/shell/devhub)

# Sources of a folder tree: every .cpp below it, so a new file needs no list edit.
function(project_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    foreach(_skip ${PROJECT_DEBUG_ONLY_DIRS})
      set(_kept)
      foreach(_src ${_srcs})
        cmake_path(IS_PREFIX _skip "${_src}" NORMALIZE _inside)
        if(NOT _inside)
          list(APPEND _kept ${_src})
        endif()
      endforeach()
      set(_srcs ${_kept})
    endforeach()
  endif()
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

# One test program per folder of tests/; each test runs as its own CTest case
# so that `ctest -j` spreads them over the cores.
function(project_test_suite name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  project_sources(_srcs "${dir}")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  # test_support first: its references resolve against the suite's libraries.
  target_link_libraries(${name} PRIVATE test_support project_options ${ARG_LIBS}
    GTest::gmock GTest::gtest)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    # One variable per property: the discovery script splits a list value.
    PROPERTIES ENVIRONMENT "TRADEHALL_RESOURCES=${CMAKE_SOURCE_DIR}/resources"
               ENVIRONMENT_MODIFICATION "TRADEHALL_SIM=set:$<TARGET_FILE:exchange-sim>"
    DISCOVERY_MODE PRE_TEST)
endfunction()
