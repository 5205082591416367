# The church identification asked on the first start, and the calculator
# pop-up of the amount edits.
target_sources(zv_common_ui PRIVATE
    church_identity_box.cpp
    church_identity_box.h
    calculator.cpp
    calculator.h
    connecting_window.cpp
    connecting_window.h
    exit_button.cpp
    exit_button.h
)
