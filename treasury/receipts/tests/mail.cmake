zv_add_db_test(receipts_mail_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/receipts_mail_test.cpp
    LIBS zv_treasury_shell zv_treasury_receipts zv_treasury_church_testing zv_common_mail_ui_testing
        zv_common_ui_testing zv_common_data_testing
    TIMEOUT 120)
