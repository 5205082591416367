zv_add_db_test(secretary_member_queries_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/member_queries_test.cpp ${CMAKE_CURRENT_LIST_DIR}/query_members.h
    LIBS zv_secretary_queries zv_report_testing zv_common_export_testing zv_common_ui_testing
        zv_common_data_testing)
