# Fuzz targets for the game's readers (tools/fuzz/, see docs/fuzzing.md). Off by default,
# so the normal build and CI never build them. They need clang with libFuzzer:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTESSARIN_FUZZ=ON
# The game's libraries are then built with coverage and the address and undefined
# behaviour sanitizers (so the tests of that build folder run under them too); the build
# tools and the level tool stay as they are.
option(TESSARIN_FUZZ "Build the libFuzzer targets of tools/fuzz/ (clang only)" OFF)

if(TESSARIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TESSARIN_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  set(TESSARIN_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined
      -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/tools/fuzz/coverage_ignore.txt)

  # Called once the whole top-level file has been read, when the libraries exist.
  function(tessarin_add_fuzz_targets)
    foreach(library tessarin_platform tessarin_headless tessarin_game tessarin_promo)
      target_compile_options(${library} PRIVATE ${TESSARIN_FUZZ_FLAGS})
    endforeach()
    # Whatever links the game links the sanitizers' run-time too.
    target_link_options(tessarin_platform INTERFACE -fsanitize=address,undefined)

    add_library(tessarin_fuzz_common STATIC ${CMAKE_SOURCE_DIR}/tools/fuzz/fuzz_common.cpp)
    target_compile_options(tessarin_fuzz_common PRIVATE ${TESSARIN_FUZZ_FLAGS})
    target_link_libraries(tessarin_fuzz_common PUBLIC tessarin_game tessarin_headless
      tessarin_fonts)
    target_compile_definitions(tessarin_fuzz_common PRIVATE
      TESSARIN_RESOURCES="${RESOURCES_DIR}/")

    file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/fuzz/fuzz_*.cpp)
    list(REMOVE_ITEM fuzz_sources ${CMAKE_SOURCE_DIR}/tools/fuzz/fuzz_common.cpp)
    foreach(source ${fuzz_sources})
      get_filename_component(name ${source} NAME_WE)
      add_executable(${name} ${source})
      target_compile_options(${name} PRIVATE ${TESSARIN_FUZZ_FLAGS})
      target_link_options(${name} PRIVATE -fsanitize=fuzzer)
      target_link_libraries(${name} PRIVATE tessarin_fuzz_common)
      set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
      add_dependencies(${name} resources)
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tessarin_add_fuzz_targets)
endif()
