# SPDX-License-Identifier: GPL-3.0-or-later
# Shared helpers for tests, fuzz targets and benchmarks.

# Every test runs with a fixed language, zone and the offscreen platform with one 1280 x 800 screen, never
# the machine's; the program's instance never meets one in the machine's /run/user (the folder named
# stands for it and is missing, unless a test makes it). Each test starts through TICKWELL_TEST_HOME, which
# gives it HOME, XDG and temporary folders of its own.
set(TICKWELL_TEST_HOME ${PROJECT_SOURCE_DIR}/tests/support/with-test-home)
set(TICKWELL_TEST_ENV
    "TICKWELL_TEST_RUN_USER=${PROJECT_BINARY_DIR}/tests/no-run-user"
    "LANG=C.UTF-8" "LC_ALL=C.UTF-8" "TZ=UTC" "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/offscreen-screen.json"
    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1" "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# tickwell_add_test(NAME n LABEL layer SOURCES ... [LIBS ...] [ENV k=v ...] [TIMEOUT s] [WRAPPER script [args...]] [SERIAL])
# Builds a QTest executable and registers it with CTest under its layer's label. SERIAL runs it alone:
# for tests that measure real time, which a busy machine would stretch.
function(tickwell_add_test)
  cmake_parse_arguments(T "SERIAL" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ENV;WRAPPER" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(T_WRAPPER)
    add_test(NAME ${T_NAME} COMMAND ${TICKWELL_TEST_HOME} ${T_WRAPPER} $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${TICKWELL_TEST_HOME} $<TARGET_FILE:${T_NAME}>)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
                       ENVIRONMENT "${TICKWELL_TEST_ENV};${T_ENV}")
  if(T_SERIAL)
    set_tests_properties(${T_NAME} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# tickwell_add_fuzzer(NAME n SOURCES ... LIBS ...)
# With TICKWELL_FUZZ a libFuzzer binary; otherwise a replayer of fuzz/corpus/<n>/ that CTest runs.
function(tickwell_add_fuzzer)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(TICKWELL_FUZZ)
    add_executable(fuzz_${F_NAME} ${F_SOURCES})
    target_compile_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${F_NAME} ${F_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  endif()
  target_link_libraries(fuzz_${F_NAME} PRIVATE ${F_LIBS})
  add_test(NAME fuzz_${F_NAME} COMMAND ${TICKWELL_TEST_HOME} $<TARGET_FILE:fuzz_${F_NAME}>
                                       ${PROJECT_SOURCE_DIR}/fuzz/corpus/${F_NAME})
  set_tests_properties(fuzz_${F_NAME} PROPERTIES LABELS fuzz ENVIRONMENT "${TICKWELL_TEST_ENV}")
endfunction()

# tickwell_add_bench(NAME n SOURCES ... LIBS ...)
function(tickwell_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(bench_${B_NAME} ${B_SOURCES})
  target_link_libraries(bench_${B_NAME} PRIVATE benchmark::benchmark ${B_LIBS})
endfunction()
