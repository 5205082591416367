# The automatic backups in rotation: the rules beside the backup rules, the
# close and login behaviour beside the screen.
target_sources(zv_common_backup_rules PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/backup_rotation.h
    ${CMAKE_CURRENT_LIST_DIR}/backup_rotation.cpp)
target_sources(zv_common_backup PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/automatic_backup.h
    ${CMAKE_CURRENT_LIST_DIR}/automatic_backup.cpp)
zv_add_db_test(backup_rotation_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/backup_rotation_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/backup_test_support.h
    LIBS zv_common_backup zv_common_ui_testing zv_common_data_testing TIMEOUT 120)
