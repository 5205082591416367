zv_add_db_test(secretary_patrimony_screen_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/patrimony_screen_test.cpp
    LIBS zv_secretary_records zv_report_testing zv_common_ui_testing zv_common_data_testing
    TIMEOUT 180)
