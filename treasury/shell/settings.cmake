# The church settings, the background picture and the calendar.
target_sources(zv_treasury_shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/settings_screens.h
    ${CMAKE_CURRENT_LIST_DIR}/settings_screens.cpp
)
