zv_add_db_test(dues_test
    SOURCES dues_test.cpp
    LIBS zv_treasury_receipts zv_treasury_cashbook_rules zv_common_ui_testing zv_report_testing
        zv_common_data_testing zv_treasury_books_testing)
# The small book of the month-closing tests serves here too.
target_include_directories(dues_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../closing/tests)
