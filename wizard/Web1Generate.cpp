#include "Web1.h"

// Stub: filled by the page-generation work.
void TForm1::GenerateHtmlPage() {}
