# The benchmark's empty window (tools/bench/run.py runs it beside the game).
add_executable(bench_empty_window tools/bench/empty_window.cpp)
target_link_libraries(bench_empty_window PRIVATE PkgConfig::SDL2 OpenGL::GL)
set_target_properties(bench_empty_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
