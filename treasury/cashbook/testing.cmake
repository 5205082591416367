# The small church the treasury tests build, shared by the cash-book,
# payables and receipts tests.
add_subdirectory(testing)
