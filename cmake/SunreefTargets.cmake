# Helpers that let each module own its CMakeLists.txt without editing a central list.

# Adds DIR when it holds a CMakeLists.txt.
function(sunreef_add_subdirectory_if_present dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# Adds every direct sub-folder of DIR (sorted) that holds a CMakeLists.txt; DIR itself first.
function(sunreef_add_subdirectories_of dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir}
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# Sanitizer builds add this to every program that may open the graphics driver.
set(SUNREEF_SANITIZER_SOURCES "")
if(SUNREEF_SANITIZE)
  set(SUNREEF_SANITIZER_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/KeepGraphicsDriversLoaded.cpp)
  # ctest starts every test program through the launcher (see the script for why).
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/support/sanitizer-test-launcher)
endif()

# sunreef_library(NAME SOURCES... [LINKS libs...]): a static library of the project.
function(sunreef_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_LINKS)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  endif()
endfunction()

# sunreef_test(NAME SOURCES... LINKS libs...): a GoogleTest executable run by ctest, headless.
function(sunreef_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${SUNREEF_SANITIZER_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} sunreef_test_support GTest::gmock GTest::gtest_main ${CMAKE_DL_LIBS})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_RENDER_DRIVER=opengles2;SDL_AUDIODRIVER=dummy;SUNREEF_SOURCE_DIR=${PROJECT_SOURCE_DIR};SUNREEF_BUILD_DIR=${PROJECT_BINARY_DIR}"
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    TIMEOUT 600)
endfunction()

# sunreef_benchmark(NAME SOURCES... LINKS libs...): a Google Benchmark executable (not run by ctest).
function(sunreef_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
endfunction()

# sunreef_fuzzer(NAME SOURCE LINKS libs... CORPUS dir [DICT file]):
#   always builds NAME_regress, a plain driver that feeds every file of CORPUS to the harness (a ctest);
#   with SUNREEF_FUZZ also builds NAME, a libFuzzer binary of the same harness, and lists it with its
#   program, corpus and dictionary in fuzzers.txt of the build folder (read by scripts/run-fuzzers).
function(sunreef_fuzzer name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS;DICT" "LINKS" ${ARGN})
  add_executable(${name}_regress ${ARG_SOURCE} ${PROJECT_SOURCE_DIR}/tests/support/FuzzRegressionMain.cpp
                 ${SUNREEF_SANITIZER_SOURCES})
  target_link_libraries(${name}_regress PRIVATE ${ARG_LINKS} ${CMAKE_DL_LIBS})
  if(SUNREEF_TESTS)
    add_test(NAME ${name}_regress COMMAND ${name}_regress ${ARG_CORPUS})
    set_tests_properties(${name}_regress PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_RENDER_DRIVER=opengles2;SDL_AUDIODRIVER=dummy"
      TIMEOUT 600)
  endif()
  if(SUNREEF_FUZZ)
    add_executable(${name} ${ARG_SOURCE})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    file(APPEND ${PROJECT_BINARY_DIR}/fuzzers.txt
         "${name}\t${CMAKE_CURRENT_BINARY_DIR}/${name}\t${ARG_CORPUS}\t${ARG_DICT}\n")
  endif()
endfunction()
