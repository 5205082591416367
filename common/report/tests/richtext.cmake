zv_add_db_test(richtext_test SOURCES richtext_test.cpp
    LIBS zv_report_testing zv_common_ui_testing zv_common_data_testing)
