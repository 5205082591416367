zv_add_db_test(ui_pieces_test SOURCES pieces_test.cpp
    LIBS zv_common_ui_testing zv_common_data_testing)
