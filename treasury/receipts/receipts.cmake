# Payment receipts: what issuing, posting and cancelling write, the printed
# receipt in its five models, and the screen.
target_sources(zv_treasury_receipts_rules PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/receipt_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/receipt_rules.cpp
)
target_link_libraries(zv_treasury_receipts_rules PUBLIC zv_treasury_cashbook_rules)

target_sources(zv_treasury_receipts PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/receipt_print.h
    ${CMAKE_CURRENT_LIST_DIR}/receipt_print.cpp
    ${CMAKE_CURRENT_LIST_DIR}/receipt_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/receipt_screen.cpp
)
target_link_libraries(zv_treasury_receipts PUBLIC zv_treasury_payables)
