# The pending entries and the entry query.
target_sources(zv_treasury_cashbook PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/entry_query_screens.h
    ${CMAKE_CURRENT_LIST_DIR}/entry_query_screens.cpp
)
