#include "Web1.h"

// Stub: filled by the navigation work.
void TForm1::FormCreate() {}
void TForm1::NextButtonClick(QObject *) {}
