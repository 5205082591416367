# The firstfruits offerings: their rules, screen and report.
target_sources(zv_treasury_receipts_rules PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/firstfruits_rules.h
    ${CMAKE_CURRENT_LIST_DIR}/firstfruits_rules.cpp
)
target_link_libraries(zv_treasury_receipts_rules PUBLIC zv_common_query_rules)
target_sources(zv_treasury_receipts PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/firstfruits_report.h
    ${CMAKE_CURRENT_LIST_DIR}/firstfruits_report.cpp
    ${CMAKE_CURRENT_LIST_DIR}/firstfruits_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/firstfruits_screen.cpp
)
# "Nome +" opens the donor register.
target_link_libraries(zv_treasury_receipts PUBLIC zv_common_query zv_treasury_registers)
