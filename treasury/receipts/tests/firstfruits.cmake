zv_add_db_test(firstfruits_screen_test
    SOURCES firstfruits_screen_test.cpp
    LIBS zv_treasury_receipts zv_treasury_cashbook_rules zv_common_ui_testing zv_report_testing
        zv_common_data_testing zv_treasury_books_testing)
# The small church of the cash-book tests is this test's too.
target_include_directories(firstfruits_screen_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../cashbook/tests)
