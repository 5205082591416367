// Kept while the secretary's member tests still compile the reader into
// themselves; they move to the zv_report_testing library.
#include "../testing/pdf_text.cpp"
