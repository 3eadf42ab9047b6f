# Registers a GoogleTest program with ctest as one test per suite, run as
# `program --gtest_filter=Suite.*`. One process per test costs many times the
# CPU of the tests themselves (start-up, worlds a suite builds once), so the
# unit ctest schedules is the suite.
#
#   vt_gtest_suites(<target> PREFIX <prefix> [TIMEOUT <seconds>]
#                   [SHARDS <Suite>=<n> ...] [LABELS <Suite or Suite.Test>=<label> ...])
#
# The suites are listed by the program itself when ctest starts, and listed
# again only after the program changed, so a new TEST or suite needs no edit
# here. A ctest test is named <prefix><Suite>, so `ctest -R <prefix>` picks a
# program and `ctest -R <prefix><Suite>` a suite.
#   SHARDS  runs a slow suite as n ctest tests (<prefix><Suite>.<i>of<n>) with
#           gtest's own sharding, so it does not hold up a parallel run.
#   LABELS  puts a ctest label on a suite, or on one test, which then runs as
#           a ctest test of its own (<prefix><Suite>.<Test>) and leaves its
#           suite's run, so `ctest -LE <label>` can leave it out.
function(vt_gtest_suites target)
  cmake_parse_arguments(A "" "PREFIX;TIMEOUT" "SHARDS;LABELS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  # Bracket quoting keeps the lists' semicolons and any odd character.
  string(CONCAT content
    "set(_vt_program [==[$<TARGET_FILE:${target}>]==])\n"
    "set(_vt_prefix [==[${A_PREFIX}]==])\n"
    "set(_vt_timeout [==[${A_TIMEOUT}]==])\n"
    "set(_vt_shards [==[${A_SHARDS}]==])\n"
    "set(_vt_labels [==[${A_LABELS}]==])\n"
    "set(_vt_workdir [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
    "set(_vt_tests_file [==[${base}_tests.cmake]==])\n"
    "set(_vt_config_file [==[${base}_include.cmake]==])\n"
    "include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GTestSuitesAdd.cmake]==])\n")
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
