# The screen tour (tools/tour/tour.cpp): the real game on the headless platform, driven to
# every screen and state a player meets, one PNG of each and a contact sheet per display.
# `cmake --build BUILD --target screen-tour` writes them into BUILD/tour/.
add_executable(tour tools/tour/tour.cpp tests/playthrough/campaign_files.cpp)
target_include_directories(tour PRIVATE tests/playthrough)
target_link_libraries(tour PRIVATE tessarin_rig)
add_dependencies(tour resources)
set_target_properties(tour PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(screen-tour
  COMMAND tour --out ${CMAKE_BINARY_DIR}/tour
  DEPENDS tour
  COMMENT "Touring every screen into ${CMAKE_BINARY_DIR}/tour"
  USES_TERMINAL VERBATIM)
