# The master user and the church's identification on the first start.
target_sources(zv_treasury_shell_rules PRIVATE
    first_start_rules.cpp
    first_start_rules.h
)

# The pictures of every screen at 1366 x 768 (scripts/screenshots.sh).
add_executable(zelvara_screenshots screenshots_main.cpp)
target_link_libraries(zelvara_screenshots PRIVATE zv_treasury_shell zv_common_ui_testing)
set_target_properties(zelvara_screenshots PROPERTIES RUNTIME_OUTPUT_DIRECTORY
    ${CMAKE_BINARY_DIR}/tools)
