# One library per layer: static, or shared with GAME_SHARED_LAYERS (the debug preset, where every
# executable would otherwise carry its own copy of the sanitized game). Sources are collected from the
# layer's folder, so adding a file needs no edit here. A layer that holds another layer's folder names
# it after EXCLUDE (a path below its own folder), and that folder's files stay out of it.
function(game_layer name dir)
  cmake_parse_arguments(PARSE_ARGV 2 _layer "" "" "EXCLUDE")
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
  file(GLOB_RECURSE _hdrs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.h")
  foreach(_sub ${_layer_EXCLUDE})
    file(GLOB_RECURSE _skip CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/${_sub}/*")
    if(_skip)
      list(REMOVE_ITEM _srcs ${_skip})
      list(REMOVE_ITEM _hdrs ${_skip})
    endif()
  endforeach()
  if(GAME_SHARED_LAYERS)
    set(_kind SHARED)
  else()
    set(_kind STATIC)
  endif()
  add_library(${name} ${_kind} ${_srcs} ${_hdrs} "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
endfunction()

# A target that reads the compiled content when it runs needs the content built before it runs, not
# before it compiles. With Ninja the content is a dependency of the target's link alone, so its files
# compile while the table compiler (and the layers it links) are still being built; the game suite's
# units, the longest compiles, then start with the first. Other generators know no file made in
# another folder: there the whole target waits for the content.
function(game_needs_content target)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${GAME_CONTENT_OUT}/.stamp")
  else()
    add_dependencies(${target} content)
  endif()
endfunction()

# One GoogleTest executable per test folder. ctest runs each executable as one test (one process for
# the whole suite); with GAME_TEST_PER_CASE it lists every test case as a ctest test of its own
# instead, one process each (slower, handy for selecting cases by name from an IDE).
function(game_test_suite name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} game_test_paths GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  # Suites read the compiled content of the build tree.
  game_needs_content(${name})
  if(GAME_TEST_PER_CASE)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
  elseif(${name}_PROCESSES)
    # A long suite runs in ${name}_PROCESSES processes at once (GoogleTest's own sharding), each in its
    # path order; every test still runs once. A failing shard's output is printed whole.
    add_test(NAME ${name} COMMAND bash -c [[n=$1; out=$(mktemp -d); pids=()
for ((i = 0; i < n; ++i)); do
  GTEST_TOTAL_SHARDS=$n GTEST_SHARD_INDEX=$i "$0" > "$out/$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((i = 0; i < n; ++i)); do
  if ! wait "${pids[$i]}"; then
    echo "shard $i of $n (GTEST_TOTAL_SHARDS=$n GTEST_SHARD_INDEX=$i $0) failed:"; cat "$out/$i.log"; failed=1
  else
    tail -n 3 "$out/$i.log"
  fi
done
rm -rf "$out"; exit $failed]] $<TARGET_FILE:${name}> ${${name}_PROCESSES})
    set_tests_properties(${name} PROPERTIES TIMEOUT 1200 PROCESSORS ${${name}_PROCESSES})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 1200)
  endif()
endfunction()
