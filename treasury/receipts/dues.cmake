# The monthly dues and the donors' receipts.
target_sources(zv_treasury_receipts_rules PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/dues_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/dues_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/donor_receipts.h
    ${CMAKE_CURRENT_LIST_DIR}/donor_receipts.cpp
)
target_link_libraries(zv_treasury_receipts_rules PUBLIC zv_treasury_cashbook_rules
    zv_common_query_rules)
target_sources(zv_treasury_receipts PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/contribution_look.h
    ${CMAKE_CURRENT_LIST_DIR}/contribution_look.cpp
    ${CMAKE_CURRENT_LIST_DIR}/contribution_reports.h
    ${CMAKE_CURRENT_LIST_DIR}/contribution_reports.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dues_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/dues_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/donor_receipt_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/donor_receipt_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dues_screens.h
    ${CMAKE_CURRENT_LIST_DIR}/dues_screens.cpp
)
target_link_libraries(zv_treasury_receipts PUBLIC zv_common_query)
