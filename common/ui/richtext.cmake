# Formatted text: the editor of memo columns holding Qt rich text, and the
# reading of what such a column holds (HTML, plain text, or RTF of old rows).
target_sources(zv_common_ui PRIVATE
    rich_text_editor.cpp
    rich_text_editor.h
    rich_text_value.cpp
    rich_text_value.h
)
