# The cash statement by period and the monthly analytic of offerings.
find_package(Qt6 REQUIRED COMPONENTS Charts)
target_sources(zv_treasury_closing_rules PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/cash_statement.h
    ${CMAKE_CURRENT_LIST_DIR}/cash_statement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/monthly_analytic.h
    ${CMAKE_CURRENT_LIST_DIR}/monthly_analytic.cpp
)
target_link_libraries(zv_treasury_closing_rules PUBLIC zv_common_query_rules)
target_sources(zv_treasury_closing PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/cash_statement_reports.h
    ${CMAKE_CURRENT_LIST_DIR}/cash_statement_reports.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cash_statement_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/cash_statement_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/monthly_analytic_report.h
    ${CMAKE_CURRENT_LIST_DIR}/monthly_analytic_report.cpp
    ${CMAKE_CURRENT_LIST_DIR}/monthly_analytic_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/monthly_analytic_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/statement_charts.h
    ${CMAKE_CURRENT_LIST_DIR}/statement_charts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/statement_screens.h
    ${CMAKE_CURRENT_LIST_DIR}/statement_screens.cpp
)
target_link_libraries(zv_treasury_closing PUBLIC zv_common_query zv_common_export Qt6::Charts)
