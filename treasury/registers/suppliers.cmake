# The suppliers' contact book and the patrimony register.
target_sources(zv_treasury_registers PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/supplier_screens.h
    ${CMAKE_CURRENT_LIST_DIR}/supplier_screens.cpp
)
