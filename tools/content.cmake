# Builds the resource folder from content/. Each source gives one resource:
#   NAME.png.svg  -> NAME.png   (drawn at the SVG's own size, saved unfiltered)
#   NAME.jpg.svg  -> NAME.jpg   (drawn, then saved as JPEG)
#   NAME.ogg.score -> NAME.ogg  (a score played and encoded: tools/sound.cmake)
#   anything else -> copied as it is
# Every file is one build rule, so Ninja builds them in parallel and only anew when
# their source changed.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
include(tools/sound.cmake)

file(GLOB_RECURSE CONTENT_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content
  ${CMAKE_SOURCE_DIR}/content/*)

set(RESOURCE_OUTPUTS)
foreach(rel ${CONTENT_FILES})
  set(src ${CMAKE_SOURCE_DIR}/content/${rel})
  if(rel MATCHES "(^|/)README\\.md$" OR rel MATCHES "^levels/")
    continue()  # pictures become levels through the level tool (tools/levels.cmake)
  endif()
  if(rel MATCHES
     "^(data/stagesA\\.dat|data/stagesNormal\\.dat|txt/en/levelNamesKestrava\\.txt|txt/en/levelNamesDovod\\.txt)$")
    continue()  # the level tool writes these from the pictures
  endif()
  if(rel MATCHES "\\.png\\.svg$")
    string(REGEX REPLACE "\\.svg$" "" out_rel ${rel})
    set(out ${RESOURCES_DIR}/${out_rel})
    get_filename_component(out_dir ${out} DIRECTORY)
    # Saved again without row filters: such a file is a little larger but decodes in
    # half the time, which the first frame of every screen waits for. PNG32 keeps the
    # alpha channel of an opaque picture, which tells the game it is not colour-keyed.
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${RSVG_CONVERT} -o ${out}.tmp.png ${src}
      COMMAND ${IMAGEMAGICK_CONVERT} ${out}.tmp.png -strip -define png:compression-filter=1
        -define png:compression-level=9 PNG32:${out}
      COMMAND ${CMAKE_COMMAND} -E remove ${out}.tmp.png
      DEPENDS ${src} VERBATIM)
  elseif(rel MATCHES "\\.jpg\\.svg$")
    string(REGEX REPLACE "\\.svg$" "" out_rel ${rel})
    set(out ${RESOURCES_DIR}/${out_rel})
    get_filename_component(out_dir ${out} DIRECTORY)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${RSVG_CONVERT} -b black -o ${out}.tmp.png ${src}
      COMMAND ${IMAGEMAGICK_CONVERT} ${out}.tmp.png -quality 92 ${out}
      COMMAND ${CMAKE_COMMAND} -E remove ${out}.tmp.png
      DEPENDS ${src} VERBATIM)
  elseif(rel MATCHES "\\.ogg\\.score$")
    string(REGEX REPLACE "\\.score$" "" out_rel ${rel})
    set(out ${RESOURCES_DIR}/${out_rel})
    add_score_rule(${src} ${out})
  else()
    set(out ${RESOURCES_DIR}/${rel})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
      DEPENDS ${src} VERBATIM)
  endif()
  list(APPEND RESOURCE_OUTPUTS ${out})
endforeach()

# Board and game-screen art drawn by programs (tools/art/board.py, gamescreen.py): each
# generator lists its pictures at configure time and draws them all in one run, again only
# when the generator or one of its tables changed.
set(ART_DIR ${CMAKE_SOURCE_DIR}/tools/art)
foreach(generator board gamescreen)
  set(script ${ART_DIR}/${generator}.py)
  set(inputs ${script} ${ART_DIR}/tilekit.py ${ART_DIR}/tesserae.txt ${ART_DIR}/paints.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
  execute_process(COMMAND ${Python3_EXECUTABLE} ${script} --list
    OUTPUT_VARIABLE art_list RESULT_VARIABLE art_result)
  if(NOT art_result EQUAL 0)
    message(FATAL_ERROR "${script} --list failed")
  endif()
  string(STRIP "${art_list}" art_list)
  string(REPLACE "\n" ";" art_list "${art_list}")
  list(TRANSFORM art_list PREPEND ${RESOURCES_DIR}/)
  add_custom_command(OUTPUT ${art_list}
    COMMAND ${Python3_EXECUTABLE} ${script} --out ${RESOURCES_DIR}
    DEPENDS ${inputs} ${CMAKE_SOURCE_DIR}/content/data/atiles.dat
      ${CMAKE_SOURCE_DIR}/content/data/colors.dat ${CMAKE_SOURCE_DIR}/content/data/particles.dat
    COMMENT "Drawing the ${generator} art" VERBATIM)
  list(APPEND RESOURCE_OUTPUTS ${art_list})
endforeach()

add_custom_target(resources ALL DEPENDS ${RESOURCE_OUTPUTS})
