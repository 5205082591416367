# The member query, birthday, label and member-sheet screens.
target_sources(zv_secretary_queries PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/query_screens.h
    ${CMAKE_CURRENT_LIST_DIR}/query_screens.cpp
)
