# Receipts and statements sent by e-mail through the shared send window.
target_link_libraries(zv_treasury_receipts PUBLIC zv_common_mail)
