# Runs inside ctest (see GTestSuites.cmake): lists the program's suites and
# adds one ctest test per suite, shard or labelled test. The list is written
# to a file and made again only when the program or its settings changed.

if(NOT EXISTS "${_vt_program}")
  # Not built: a test that fails and says so, rather than silently none.
  add_test("${_vt_prefix}NOT_BUILT" "${_vt_program}")
  return()
endif()

if(NOT EXISTS "${_vt_tests_file}"
   OR "${_vt_program}" IS_NEWER_THAN "${_vt_tests_file}"
   OR "${_vt_config_file}" IS_NEWER_THAN "${_vt_tests_file}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${_vt_tests_file}")
  execute_process(COMMAND "${_vt_program}" --gtest_list_tests
    WORKING_DIRECTORY "${_vt_workdir}"
    TIMEOUT 120
    OUTPUT_VARIABLE _vt_out
    ERROR_VARIABLE _vt_err
    RESULT_VARIABLE _vt_rc)
  if(NOT _vt_rc EQUAL 0)
    # A program that cannot list its tests shows why, as a failing test, and
    # is asked again next time.
    file(REMOVE "${_vt_tests_file}")
    add_test("${_vt_prefix}LIST_TESTS_FAILED" "${_vt_program}" --gtest_list_tests)
    return()
  endif()
  set(_vt_text "")
  # "Suite." (a typed suite adds "  # TypeParam = ...") then "  Test" lines.
  string(REPLACE ";" "\\;" _vt_out "${_vt_out}")
  string(REPLACE "\n" ";" _vt_lines "${_vt_out}")
  set(_vt_suites "")
  set(_vt_suite "")
  foreach(_vt_line IN LISTS _vt_lines)
    if(_vt_line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
      set(_vt_suite "${CMAKE_MATCH_1}")
      if(NOT _vt_suite MATCHES "^DISABLED_")
        list(APPEND _vt_suites "${_vt_suite}")
      endif()
    elseif(_vt_suite AND _vt_line MATCHES "^  ([^ #]+)")
      list(APPEND "_vt_tests_${_vt_suite}" "${CMAKE_MATCH_1}")
    endif()
  endforeach()

  # name=value settings, looked up by suite or by Suite.Test.
  foreach(_vt_pair IN LISTS _vt_shards)
    if(_vt_pair MATCHES "^(.+)=([0-9]+)$")
      set("_vt_shards_of_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  foreach(_vt_pair IN LISTS _vt_labels)
    if(_vt_pair MATCHES "^(.+)=(.+)$")
      set("_vt_label_of_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    endif()
  endforeach()

  macro(_vt_add name filter label env)
    string(APPEND _vt_text
      "add_test([==[${name}]==] [==[${_vt_program}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${_vt_workdir}]==]"
      " TIMEOUT ${_vt_timeout}")
    if(NOT "${label}" STREQUAL "")
      string(APPEND _vt_text " LABELS [==[${label}]==]")
    endif()
    if(NOT "${env}" STREQUAL "")
      string(APPEND _vt_text " ENVIRONMENT [==[${env}]==]")
    endif()
    string(APPEND _vt_text ")\n")
  endmacro()

  foreach(_vt_suite IN LISTS _vt_suites)
    # Labelled tests run on their own and leave the suite's run.
    set(_vt_filter "${_vt_suite}.*")
    set(_vt_apart "")
    foreach(_vt_test IN LISTS "_vt_tests_${_vt_suite}")
      if(DEFINED "_vt_label_of_${_vt_suite}.${_vt_test}")
        _vt_add("${_vt_prefix}${_vt_suite}.${_vt_test}" "${_vt_suite}.${_vt_test}"
                "${_vt_label_of_${_vt_suite}.${_vt_test}}" "")
        list(APPEND _vt_apart "${_vt_suite}.${_vt_test}")
      endif()
    endforeach()
    list(LENGTH "_vt_tests_${_vt_suite}" _vt_count)
    list(LENGTH _vt_apart _vt_apart_count)
    if(_vt_apart_count EQUAL _vt_count)
      continue()
    endif()
    if(_vt_apart)
      list(JOIN _vt_apart ":" _vt_apart)
      string(APPEND _vt_filter "-${_vt_apart}")
    endif()
    set(_vt_label "")
    if(DEFINED "_vt_label_of_${_vt_suite}")
      set(_vt_label "${_vt_label_of_${_vt_suite}}")
    endif()
    set(_vt_n 1)
    if(DEFINED "_vt_shards_of_${_vt_suite}")
      set(_vt_n "${_vt_shards_of_${_vt_suite}}")
    endif()
    if(_vt_n GREATER 1)
      math(EXPR _vt_last "${_vt_n} - 1")
      foreach(_vt_i RANGE 0 ${_vt_last})
        math(EXPR _vt_k "${_vt_i} + 1")
        _vt_add("${_vt_prefix}${_vt_suite}.${_vt_k}of${_vt_n}" "${_vt_filter}" "${_vt_label}"
                "GTEST_TOTAL_SHARDS=${_vt_n};GTEST_SHARD_INDEX=${_vt_i}")
      endforeach()
    else()
      _vt_add("${_vt_prefix}${_vt_suite}" "${_vt_filter}" "${_vt_label}" "")
    endif()
  endforeach()
  file(WRITE "${_vt_tests_file}" "${_vt_text}")
endif()
include("${_vt_tests_file}")
