zv_add_db_test(payment_receipts_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/payment_receipts_test.cpp
    LIBS zv_treasury_receipts zv_treasury_payables_testing zv_common_ui_testing zv_report_testing)
