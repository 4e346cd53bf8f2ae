#include "Web1.h"

// Stub: filled by the link-list work.
void TForm1::addbuttonClick(QObject *) {}
