# One month of a church through every subsystem, on both engines.
zv_add_db_test(one_month_test
    SOURCES one_month_test.cpp screen_fixture.h shell_fixture.h
    LIBS ${ZV_SHELL_SCREEN_LIBS} zv_report_testing zv_common_export_testing)
