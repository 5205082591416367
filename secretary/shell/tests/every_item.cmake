zv_add_db_test(secretary_every_item_test
    SOURCES every_item_test.cpp shell_fixture.h
    LIBS zv_secretary_screens zv_common_ui_testing zv_common_data_testing)
