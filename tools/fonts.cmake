# The two fonts come from Debian packages and are embedded at build time:
#   font.ttf  - Comfortaa Bold (fonts-comfortaa, SIL Open Font License 1.1): the text font
#   font2.ttf - Open Sans Condensed Bold (fonts-open-sans, Apache License 2.0): clear lining
#               digits, narrow enough that a two-digit clue fits its cell
find_file(TEXT_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED NO_DEFAULT_PATH)
find_file(DIGIT_FONT OpenSans-CondBold.ttf PATHS /usr/share/fonts/truetype/open-sans REQUIRED NO_DEFAULT_PATH)

set(FONT_SOURCES)
foreach(pair "${TEXT_FONT};font_ttf" "${DIGIT_FONT};font2_ttf")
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
