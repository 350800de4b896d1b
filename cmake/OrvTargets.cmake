# Common settings for every target of the project.
#
# Warnings are errors in CI only (ORV_WERROR); single precision and the exact order of
# floating-point operations are part of the file and plot formats, so contraction and
# fast-math stay off everywhere.

option(ORV_WERROR "Treat warnings as errors" OFF)

function(orv_apply_settings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wconversion -Wsign-conversion -Wshadow -Wpedantic
    -ffp-contract=off -fno-fast-math)
  # GCC 12's pairing of two float-to-double conversions into one vector operation drops the
  # rounding to single precision (a pair of doubles built from two floats keeps the doubles).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-tree-slp-vectorize>)
  if(ORV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(ORV_SANITIZE)
    # The sanitizers' instrumentation makes GCC see uninitialized values in the standard
    # library's own code (std::function inside std::regex); the release build keeps the warning.
    # A float or double converted to an integer that cannot hold it (a coordinate far off the
    # sheet, a count read from a damaged file) is undefined too, and not part of "undefined".
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
                                             -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined,float-cast-overflow
                                             -Wno-maybe-uninitialized)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
  endif()
endfunction()

# orv_library(name SOURCES ... DEPENDS ...): one folder of lib/ as one static library,
# included as "folder/header.h" from the lib/ root.
function(orv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/lib)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  orv_apply_settings(${name})
endfunction()

# orv_program(name SOURCES ... DEPENDS ...): one of the twelve executables.
function(orv_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  orv_apply_settings(${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# orv_test(name [SERIAL] SOURCES ... DEPENDS ...): a GoogleTest executable registered with
# CTest. SERIAL runs its tests alone, for those that drive a real window and must not be
# starved by the others.
function(orv_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;DEPENDS" ${ARGN})
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} orv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  orv_apply_settings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 180 RUN_SERIAL ${serial}
                       ENVIRONMENT "ORV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
