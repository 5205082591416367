# The cash statement and the monthly analytic.
zv_add_db_test(statement_test
    SOURCES statement_test.cpp book_fixture.h
    LIBS zv_treasury_closing zv_treasury_cashbook_rules zv_treasury_books_testing
        zv_common_ui_testing zv_common_data_testing zv_report_testing zv_common_export_testing)
