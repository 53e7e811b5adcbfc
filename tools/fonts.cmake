# The two fonts come from Debian packages and are embedded at build time:
#   font.ttf  - Comfortaa Bold (fonts-comfortaa, SIL Open Font License 1.1): the text font
#   font2.ttf - our digit face, derived by tools/digit_face.py from Open Sans Condensed Bold
#               (fonts-open-sans, Apache License 2.0): its clear lining digits are narrow
#               enough that a two-digit clue fits its cell, and the derived face draws them
#               larger at every size, so that they stand taller in the small cells of the
#               large boards
find_file(TEXT_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED NO_DEFAULT_PATH)
find_file(DIGIT_SOURCE OpenSans-CondBold.ttf PATHS /usr/share/fonts/truetype/open-sans REQUIRED NO_DEFAULT_PATH)

# How much larger the digit face draws than its source. Column clues stack in 0.7 cell
# heights: on a 25x25 board this leaves a little over 2 pixels between two of them at
# 1440x900, and a larger face would run a column's clues together.
set(DIGIT_FACE_SCALE 1.2)

# The derivation needs fontTools (python3-fonttools), which belongs to the system's python3;
# another python3 found first on the path may lack it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(FONT_PYTHON "")
foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
  execute_process(COMMAND ${candidate} -c "import fontTools.ttLib.scaleUpem"
    RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
  if(missing EQUAL 0)
    set(FONT_PYTHON ${candidate})
    break()
  endif()
endforeach()
if(NOT FONT_PYTHON)
  message(FATAL_ERROR "The digit face is made with fontTools: install python3-fonttools")
endif()

set(DIGIT_FACE ${CMAKE_BINARY_DIR}/generated/digit-face.ttf)
add_custom_command(OUTPUT ${DIGIT_FACE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${FONT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/digit_face.py ${DIGIT_SOURCE} ${DIGIT_FACE}
          --scale ${DIGIT_FACE_SCALE}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/digit_face.py ${DIGIT_SOURCE}
  COMMENT "Deriving the digit face" VERBATIM)

set(FONT_SOURCES)
foreach(pair "${TEXT_FONT};font_ttf" "${DIGIT_FACE};font2_ttf")
  list(GET pair 0 font_file)
  list(GET pair 1 symbol)
  set(out ${CMAKE_BINARY_DIR}/generated/${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND embed_file ${font_file} ${out} ${symbol}
    DEPENDS embed_file ${font_file}
    COMMENT "Embedding ${symbol}")
  list(APPEND FONT_SOURCES ${out})
endforeach()
add_library(tessarin_fonts STATIC ${FONT_SOURCES} src/frame/embedded_fonts.cpp)
target_link_libraries(tessarin_fonts PUBLIC tessarin_platform)

# The resource folder carries a copy of the text font as well: the title screen opens it
# from there.
set(FONT_FILE_RESOURCE ${RESOURCES_DIR}/gfx/fonts/font.ttf)
add_custom_command(OUTPUT ${FONT_FILE_RESOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RESOURCES_DIR}/gfx/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${TEXT_FONT} ${FONT_FILE_RESOURCE}
  DEPENDS ${TEXT_FONT} VERBATIM)
add_custom_target(font_file_resource DEPENDS ${FONT_FILE_RESOURCE})
add_dependencies(tessarin_fonts font_file_resource)
