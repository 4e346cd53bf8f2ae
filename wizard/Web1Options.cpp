#include "Web1.h"

// Stub: filled by the option-controls work.
void TForm1::wantheadlineClick(QObject *) {}
void TForm1::wantsame1Click(QObject *) {}
void TForm1::wantline1Click(QObject *) {}
void TForm1::wantsubheadlineClick(QObject *) {}
void TForm1::wantline2Click(QObject *) {}
void TForm1::wantpictureClick(QObject *) {}
void TForm1::wantline3Click(QObject *) {}
void TForm1::RGBbgcolorClick(QObject *) {}
void TForm1::SpeedButton1Click(QObject *) {}
void TForm1::wanttextcolorClick(QObject *) {}
void TForm1::SpeedButton2Click(QObject *) {}
void TForm1::wantparagraphClick(QObject *) {}
void TForm1::loadparagraphClick(QObject *) {}
void TForm1::wantline4Click(QObject *) {}
void TForm1::wantlinksClick(QObject *) {}
void TForm1::wantline5Click(QObject *) {}
void TForm1::wantemailClick(QObject *) {}
