# Renders the scores of content/ to Ogg Vorbis: NAME.ogg.score -> NAME.ogg. The
# instruments are the General MIDI soundfont of Debian's fluid-soundfont-gm; see
# content/snd/README.md for the score format and tools/sound/render_score.py for the steps.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_program(OGGENC oggenc REQUIRED)
find_file(GM_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 REQUIRED NO_DEFAULT_PATH)

set(SCORE_RENDERER ${CMAKE_SOURCE_DIR}/tools/sound/render_score.py)

# One rule per score, so that Ninja renders them in parallel, each anew only when its
# score or the renderer changed.
function(add_score_rule src out)
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${Python3_EXECUTABLE} ${SCORE_RENDERER} ${src} ${out} --soundfont ${GM_SOUNDFONT}
    DEPENDS ${src} ${SCORE_RENDERER}
    COMMENT "Rendering ${out}" VERBATIM)
endfunction()
