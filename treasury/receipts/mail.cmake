# Receipts and statements sent by e-mail through the shared send window.
target_sources(zv_treasury_receipts PRIVATE ${CMAKE_CURRENT_LIST_DIR}/receipts_mail.cpp)
target_link_libraries(zv_treasury_receipts PUBLIC zv_common_mail)
