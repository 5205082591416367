zv_add_db_test(settings_screens_test
    SOURCES settings_screens_test.cpp screen_fixture.h shell_fixture.h
    LIBS zv_treasury_shell zv_common_ui_testing zv_common_data_testing)
