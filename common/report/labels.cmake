# Label sheets: a page of labels declared by its stock and one label's layout.
target_sources(zv_common_report PRIVATE
    label_sheet.cpp
    label_sheet.h
)
