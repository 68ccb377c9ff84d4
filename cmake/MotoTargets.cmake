# Helpers that keep CMakeLists short: sources are globbed per folder so new
# files join their library without editing the build.

# moto_area_library(<target> <folder> DEPS <libs...>)
function(moto_area_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    # An area with no sources yet still needs a target to link against.
    set(stub ${CMAKE_BINARY_DIR}/stubs/${target}_empty.cpp)
    file(WRITE ${stub} "// empty area\n")
    set(srcs ${stub})
  endif()
  add_library(${target} STATIC ${srcs})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# One test binary per sub-folder of tests/<group>/ (recursively, by the first
# level below the group): tests/engine/core -> test_engine_core.
# engine test binaries link the area library of the same name when it exists.
function(moto_test_areas group libs)
  file(GLOB areas LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/${group}/*)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  foreach(dir ${areas})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(area ${dir} NAME)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT srcs)
      continue()
    endif()
    set(target test_${group}_${area})
    add_executable(${target} ${srcs} ${support})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    if(group STREQUAL "engine" AND TARGET engine_${area})
      target_link_libraries(${target} PRIVATE engine_${area})
    else()
      separate_arguments(libs_list UNIX_COMMAND "${libs}")
      target_link_libraries(${target} PRIVATE ${libs_list})
    endif()
    target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE MOTO_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "MOTO_HEADLESS=1")
  endforeach()
endfunction()
