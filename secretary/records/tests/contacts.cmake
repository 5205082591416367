zv_add_db_test(secretary_contacts_test
    SOURCES contacts_test.cpp
    LIBS zv_secretary_records zv_secretary_screens zv_report_testing zv_common_ui_testing zv_common_data_testing)
target_include_directories(secretary_contacts_test PRIVATE ${CMAKE_SOURCE_DIR}/secretary/visitors/tests)
