zv_add_db_test(cash_posting_test
    SOURCES cash_posting_test.cpp cashbook_fixture.h
    LIBS zv_treasury_cashbook_rules zv_common_data_testing zv_treasury_books_testing
        zv_treasury_church_testing)
