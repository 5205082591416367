#include "records/document_screens.h"

void installDocumentScreens() {}
