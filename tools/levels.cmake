# The level authoring tool, and the levels it makes from the pictures under content/levels/:
#   content/levels/picross/stageNN/*.pic   -> data/levelsA/stageNN/levelMM.lvl
#   content/levels/fill/stageNN/*.pic      -> data/levels/stageNN/levelMM.lvl
#   content/levels/picross/tutorial/*.pic  -> data/levelSA/level-tutorial-N.lvl
#   content/levels/fill/tutorial/*.pic     -> data/levels/l-tutorialN.lvl
# (N from the picture's "tutorial: N" line; the tool names the same paths, campaign.cpp.)
# Each picture is one build rule, the costly one, so Ninja builds them in parallel and
# again only when the picture, the art tables or the tool changed; each stage is one more
# rule that orders its levels by effort and puts them in the resource folder. A picture
# that a player could not solve without a guess stops the build with its file name and
# the cells left open.
#
# The campaign's level-name lists and the stage lists are written into the resource
# folder: txt/en/levelNames*.txt, and
# data/stagesA.dat and stagesNormal.dat merged from the hand-written ones in content/data/,
# which keep each stage's place on the map and its preview.

file(GLOB LEVEL_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/levels/*.cpp)
list(REMOVE_ITEM LEVEL_TOOL_SOURCES ${CMAKE_SOURCE_DIR}/tools/levels/main.cpp)
add_library(tessarin_levels_core STATIC ${LEVEL_TOOL_SOURCES})
target_include_directories(tessarin_levels_core PUBLIC ${CMAKE_SOURCE_DIR}/tools/levels)
# The tool runs in every build, so it is optimised even in a debug one.
target_compile_options(tessarin_levels_core PRIVATE $<$<CONFIG:Debug>:-O2>)
add_executable(tessarin-levels tools/levels/main.cpp)
target_link_libraries(tessarin-levels PRIVATE tessarin_levels_core)
target_compile_options(tessarin-levels PRIVATE $<$<CONFIG:Debug>:-O2>)

set(LEVELS_DIR ${CMAKE_BINARY_DIR}/levels)
set(LEVEL_ART_DIR ${CMAKE_SOURCE_DIR}/tools/art)
set(LEVEL_ART_TABLES ${LEVEL_ART_DIR}/tesserae.txt ${LEVEL_ART_DIR}/paints.txt)

file(GLOB_RECURSE LEVEL_PICTURES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/content/levels/*.pic)

# One rule per picture: the built level and what the stage rule needs to know of it.
set(LEVEL_FOLDERS_picross)
set(LEVEL_FOLDERS_fill)
foreach(picture ${LEVEL_PICTURES})
  if(NOT picture MATCHES "^content/levels/(picross|fill)/(stage[0-9][0-9]|tutorial)/([^/]+)\\.pic$")
    message(FATAL_ERROR "${picture}: pictures live in content/levels/picross/ or fill/, "
      "in a folder stage01 to stage10 or tutorial")
  endif()
  set(campaign ${CMAKE_MATCH_1})
  set(folder ${CMAKE_MATCH_2})
  set(built ${LEVELS_DIR}/${campaign}/${folder}/${CMAKE_MATCH_3}.lvl)
  set(info ${LEVELS_DIR}/${campaign}/${folder}/${CMAKE_MATCH_3}.info)
  add_custom_command(OUTPUT ${built} ${info}
    COMMAND tessarin-levels level ${picture} --art ${LEVEL_ART_DIR} --out ${built} --info ${info}
    DEPENDS ${CMAKE_SOURCE_DIR}/${picture} ${LEVEL_ART_TABLES} tessarin-levels
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Making the level of ${picture}" VERBATIM)
  list(APPEND LEVEL_INFOS_${campaign}_${folder} ${info})
  list(APPEND LEVEL_FOLDERS_${campaign} ${folder})
  if(folder STREQUAL "tutorial")
    # The tutorial number decides the file name, so the build reads it here.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${picture})
    file(STRINGS ${CMAKE_SOURCE_DIR}/${picture} tutorial_line REGEX "^[ \t]*tutorial:")
    string(REGEX MATCH "[0-9]+" tutorial_number "${tutorial_line}")
    if(NOT tutorial_number)
      message(FATAL_ERROR "${picture}: a tutorial picture needs a line \"tutorial: N\"")
    endif()
    list(APPEND LEVEL_TUTORIALS_${campaign} ${tutorial_number})
  endif()
endforeach()

# One rule per stage, one per campaign for its lists, and a contact sheet per stage.
set(LEVEL_OUTPUTS)
set(LEVEL_SHEETS)
find_program(LEVEL_RSVG_CONVERT rsvg-convert)
foreach(campaign picross fill)
  if(campaign STREQUAL "picross")
    set(campaign_dir data/levelsA)
    set(tutorial_prefix data/levelSA/level-tutorial-)
    set(names_file txt/en/levelNamesKestrava.txt)
    set(stage_list data/stagesA.dat)
  else()
    set(campaign_dir data/levels)
    set(tutorial_prefix data/levels/l-tutorial)
    set(names_file txt/en/levelNamesDovod.txt)
    set(stage_list data/stagesNormal.dat)
  endif()
  list(REMOVE_DUPLICATES LEVEL_FOLDERS_${campaign})
  set(summaries)
  foreach(folder ${LEVEL_FOLDERS_${campaign}})
    set(infos ${LEVEL_INFOS_${campaign}_${folder}})
    set(placed)
    if(folder STREQUAL "tutorial")
      foreach(n ${LEVEL_TUTORIALS_${campaign}})
        list(APPEND placed ${RESOURCES_DIR}/${tutorial_prefix}${n}.lvl)
      endforeach()
      list(REMOVE_DUPLICATES placed)  # two pictures of one number: the tool says which
    else()
      list(LENGTH infos count)
      foreach(position RANGE 1 ${count})
        if(position LESS 10)
          set(position 0${position})
        endif()
        list(APPEND placed ${RESOURCES_DIR}/${campaign_dir}/${folder}/level${position}.lvl)
      endforeach()
    endif()
    set(summary ${LEVELS_DIR}/${campaign}/${folder}.summary)
    add_custom_command(OUTPUT ${placed} ${summary}
      COMMAND tessarin-levels stage --resources ${RESOURCES_DIR} --summary ${summary} ${infos}
      DEPENDS ${infos} tessarin-levels
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMENT "Ordering the levels of ${campaign} ${folder}" VERBATIM)
    list(APPEND LEVEL_OUTPUTS ${placed} ${summary})
    if(NOT folder STREQUAL "tutorial")
      list(APPEND summaries ${summary})
    endif()

    set(sheet ${LEVELS_DIR}/sheets/${campaign}-${folder}.svg)
    set(sheet_outputs ${sheet})
    set(sheet_commands
      COMMAND tessarin-levels sheet --art ${LEVEL_ART_DIR} --out ${sheet} ${summary})
    if(LEVEL_RSVG_CONVERT)
      string(REGEX REPLACE "\\.svg$" ".png" sheet_png ${sheet})
      list(APPEND sheet_outputs ${sheet_png})
      list(APPEND sheet_commands COMMAND ${LEVEL_RSVG_CONVERT} -o ${sheet_png} ${sheet})
    endif()
    add_custom_command(OUTPUT ${sheet_outputs} ${sheet_commands}
      DEPENDS ${summary} ${LEVEL_ART_TABLES} tessarin-levels
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMENT "Drawing the contact sheet of ${campaign} ${folder}" VERBATIM)
    list(APPEND LEVEL_SHEETS ${sheet_outputs})
  endforeach()

  set(names_out ${RESOURCES_DIR}/${names_file})
  set(stages_out ${RESOURCES_DIR}/${stage_list})
  add_custom_command(OUTPUT ${names_out} ${stages_out}
    COMMAND tessarin-levels lists --names ${names_out}
      --base ${CMAKE_SOURCE_DIR}/content/${stage_list} --stages ${stages_out} ${summaries}
    DEPENDS ${summaries} ${CMAKE_SOURCE_DIR}/content/${stage_list} tessarin-levels
    COMMENT "Listing the ${campaign} levels" VERBATIM)
  list(APPEND LEVEL_OUTPUTS ${names_out} ${stages_out})
endforeach()

add_custom_target(levels ALL DEPENDS ${LEVEL_OUTPUTS})
add_dependencies(resources levels)
# The contact sheets, for people checking the pictures: cmake --build BUILD --target level_sheets
add_custom_target(level_sheets DEPENDS ${LEVEL_SHEETS})

if(TARGET levels_tests)
  target_link_libraries(levels_tests PRIVATE tessarin_levels_core)
  target_compile_definitions(levels_tests PRIVATE
    TESSARIN_LEVEL_TOOL="$<TARGET_FILE:tessarin-levels>"
    TESSARIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}/")
  add_dependencies(levels_tests tessarin-levels)
endif()
