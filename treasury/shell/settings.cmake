# The church settings, the background picture and the calendar.
target_sources(zv_treasury_shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/settings_screens.h
    ${CMAKE_CURRENT_LIST_DIR}/settings_screens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_background.h
    ${CMAKE_CURRENT_LIST_DIR}/main_background.cpp
    ${CMAKE_CURRENT_LIST_DIR}/church_settings_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/church_settings_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/background_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/background_screen.cpp
)
target_link_libraries(zv_treasury_shell PUBLIC zv_common_calendar)
