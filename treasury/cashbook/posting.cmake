# One rules call that writes a cash-book entry with the row it comes from.
target_sources(zv_treasury_cashbook_rules PRIVATE
    cash_posting.cpp
    cash_posting.h
)
