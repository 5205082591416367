# The automatic backup at close and the reminder at login.
target_link_libraries(zv_secretary_shell PUBLIC zv_common_backup)
