# Instrumentation for the whole build: sanitizers for the test suite, libFuzzer for fuzz/.
# Set with global options, so that every target (libraries, programs, tests, build tools)
# is built the same way; mixing instrumented and plain objects hides faults.
include_guard(GLOBAL)

option(QUORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUORVANE_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)

if(QUORVANE_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QUORVANE_FUZZ needs clang (configure with CC=clang CXX=clang++)")
endif()

if(QUORVANE_SANITIZE OR QUORVANE_FUZZ)
  if(MSVC)
    message(FATAL_ERROR "The sanitizer and fuzzing builds are for GCC and clang only")
  endif()
  set(_quorvane_sanitizers -fsanitize=address,undefined)
  add_compile_options(${_quorvane_sanitizers} -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(${_quorvane_sanitizers})
  # Bounds checks in the standard containers, which ASan cannot see inside one allocation.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # For the few tests that measure the process's memory: ASan holds freed memory in its
  # quarantine and adds its own, so resident size says nothing there (LeakSanitizer does).
  add_compile_definitions(QUORVANE_ASAN)
  if(QUORVANE_FUZZ)
    # Coverage for the code under test; only the fuzz targets link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()

  # The run-time options every instrumented program needs, for ctest and for the scripts.
  set(QUORVANE_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/sanitizers.env.in ${CMAKE_BINARY_DIR}/sanitizers.env
                 @ONLY)
  file(STRINGS ${CMAKE_BINARY_DIR}/sanitizers.env _quorvane_sanitizer_lines REGEX "^[A-Z]")
  set(QUORVANE_SANITIZER_ENVIRONMENT ${_quorvane_sanitizer_lines})
else()
  set(QUORVANE_SANITIZER_ENVIRONMENT)
endif()

# A program of the sanitizer build unloads no library (keeploaded.cpp); the others are left as
# they are.
function(quorvane_keep_libraries_loaded target)
  if(QUORVANE_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/keeploaded.cpp)
    target_link_options(${target} PRIVATE LINKER:--export-dynamic-symbol=dlclose)
  endif()
endfunction()
