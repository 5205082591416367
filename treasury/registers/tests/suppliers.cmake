zv_add_db_test(supplier_screen_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/supplier_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/register_test_support.h
    LIBS zv_treasury_registers zv_common_ui_testing zv_report_testing zv_common_data_testing
    TIMEOUT 180)
zv_add_db_test(patrimony_screen_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/patrimony_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/register_test_support.h
    LIBS zv_treasury_registers zv_treasury_payroll_rules zv_common_ui_testing zv_report_testing
    zv_common_data_testing TIMEOUT 180)
