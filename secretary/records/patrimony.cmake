# The patrimony register, declared over the screen both programs share.
target_link_libraries(zv_secretary_records PUBLIC zv_common_patrimony)
