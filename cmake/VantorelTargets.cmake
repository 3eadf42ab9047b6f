# Settings every target of the project gets, applied once all of them exist
# (vt_finish_targets at the end of the top CMakeLists.txt), so a new library
# or program needs no line of its own for them.

# Files that cannot share a unity batch (helpers of one name in anonymous
# namespaces, file-wide using-declarations): compiled alone. Listed by file
# name, so moving a file between folders keeps its place here. Empty: a
# file's own helpers get names no other file of its target uses, since each
# file compiled alone reads the headers again (some 90,000 lines).
set(VT_UNITY_ALONE)
# Targets that are never batched.
set(VT_UNITY_NEVER)

# What the fuzz targets reach, which alone carries their coverage counters:
# the model, the archives and the clips whole, and of the platform layer the
# files a target's run passes through (under src/platform; a reader added
# there joins this list). Its drawing, window layer and sound output, which
# no target reaches and the pages' tests run pixel by pixel, go without: their
# counters cost the sanitizer tests most of a CPU-minute.
set(VT_FUZZ_COVERAGE vt_model vt_shell_base)
set(VT_FUZZ_COVERAGE_PLATFORM bytes.cpp cp1252.cpp files.cpp heapgrowth.cpp msgformat.cpp random.cpp
  stringtable.cpp trace.cpp gfx/bmp.cpp gfx/surface.cpp sound/wave.cpp)

# Every target defined under `dir`, its subfolders included.
function(_vt_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _vt_targets_under(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(vt_finish_targets)
  _vt_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    # Our warnings on our code only: a project that adds this one as a
    # subproject keeps its own.
    target_compile_options(${t} PRIVATE -Wall -Wextra $<$<BOOL:${VT_WERROR}>:-Werror>)
    if(VT_FUZZ AND (t IN_LIST VT_FUZZ_COVERAGE OR t MATCHES "^fuzz_"))
      target_compile_options(${t} PRIVATE -fsanitize=fuzzer-no-link)
    elseif(VT_FUZZ AND t STREQUAL "vt_platform")
      # Files with options of their own leave the unity batches.
      get_target_property(dir ${t} SOURCE_DIR)
      list(TRANSFORM VT_FUZZ_COVERAGE_PLATFORM PREPEND ${dir}/ OUTPUT_VARIABLE files)
      set_property(SOURCE ${files} TARGET_DIRECTORY ${t} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
    endif()
    if(VT_UNITY AND NOT t IN_LIST VT_UNITY_NEVER)
      get_target_property(already ${t} UNITY_BUILD)
      if(NOT already)
        set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VT_UNITY_BATCH})
      endif()
      get_target_property(sources ${t} SOURCES)
      get_target_property(dir ${t} SOURCE_DIR)
      foreach(src IN LISTS sources)
        get_filename_component(name "${src}" NAME)
        if(name IN_LIST VT_UNITY_ALONE)
          cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${dir})
          set_source_files_properties(${src} TARGET_DIRECTORY ${t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
