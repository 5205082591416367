# Long formatted texts printed across pages, broken between lines.
target_sources(zv_common_report PRIVATE
    flowing_text_report.cpp
    flowing_text_report.h
)
