#include "Web1.h"

// Stub: filled by the pages work.
TForm1::TForm1(Dialogs &dialogs, QWidget *parent)
    : Form(parent), locatepic(FileDialog::Kind::Open, {}, {}, {}),
      locatebgimage(FileDialog::Kind::Open, {}, {}, {}),
      locatetext(FileDialog::Kind::Open, {}, {}, {}), htmlsave(FileDialog::Kind::Save, {}, {}, {}),
      m_dialogs(dialogs), m_dispatch(dialogs, this)
{
}
TForm1::~TForm1() = default;
void TForm1::closebuttonClick(QObject *) {}
