# The pending entries and the entry query.
target_sources(zv_treasury_cashbook_rules PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/expense_items.h
    ${CMAKE_CURRENT_LIST_DIR}/expense_items.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pending_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/pending_rules.cpp
)
target_sources(zv_treasury_cashbook PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/entry_query_screens.h
    ${CMAKE_CURRENT_LIST_DIR}/entry_query_screens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entry_query_reports.h
    ${CMAKE_CURRENT_LIST_DIR}/entry_query_reports.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entry_query_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/entry_query_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pending_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/pending_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voucher_panel.h
    ${CMAKE_CURRENT_LIST_DIR}/voucher_panel.cpp
)
target_link_libraries(zv_treasury_cashbook PUBLIC zv_common_query)
