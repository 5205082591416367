zv_add_db_test(secretary_counselling_test
    SOURCES counselling_test.cpp
    LIBS zv_secretary_records zv_common_backup_rules zv_common_ui_testing zv_common_data_testing)
target_include_directories(secretary_counselling_test PRIVATE ${CMAKE_SOURCE_DIR}/secretary/shell/tests)
