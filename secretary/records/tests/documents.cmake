zv_add_db_test(secretary_documents_rules_test
    SOURCES documents_rules_test.cpp documents_fixture.h
    LIBS zv_secretary_records zv_report_testing zv_common_ui_testing zv_common_data_testing)
zv_add_db_test(secretary_documents_screens_test
    SOURCES documents_screens_test.cpp documents_fixture.h
    LIBS zv_secretary_records zv_report_testing zv_common_ui_testing zv_common_data_testing)
