zv_add_db_test(pending_query_screen_test
    SOURCES screens13_test_main.cpp pending_screen_test.cpp entry_query_screen_test.cpp
        cashbook_fixture.h screen_test_support.h
    LIBS zv_treasury_cashbook zv_treasury_closing zv_common_ui_testing zv_report_testing
        zv_common_data_testing zv_treasury_books_testing zv_treasury_church_testing)
