# The suppliers' contact book and the patrimony register.
target_sources(zv_treasury_registers PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/supplier_screens.h
    ${CMAKE_CURRENT_LIST_DIR}/supplier_screens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/supplier_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/supplier_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/patrimony_register.h
    ${CMAKE_CURRENT_LIST_DIR}/patrimony_register.cpp
)
target_link_libraries(zv_treasury_registers PUBLIC zv_common_contacts zv_common_patrimony)
