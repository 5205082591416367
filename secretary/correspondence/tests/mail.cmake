zv_add_db_test(secretary_letters_mail_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/letters_mail_test.cpp
    LIBS zv_secretary_screens zv_common_mail_ui_testing zv_common_ui_testing
        zv_common_data_testing
    TIMEOUT 120)
target_include_directories(secretary_letters_mail_test PRIVATE
    ${CMAKE_SOURCE_DIR}/secretary/shell/tests)
