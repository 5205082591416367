# The pictures of every screen at 1366 x 768 (scripts/screenshots.sh).
add_executable(orvel_screenshots screenshots_main.cpp)
target_link_libraries(orvel_screenshots PRIVATE zv_secretary_screens zv_common_ui_testing
    zv_common_mail_picture)
set_target_properties(orvel_screenshots PROPERTIES RUNTIME_OUTPUT_DIRECTORY
    ${CMAKE_BINARY_DIR}/tools)
