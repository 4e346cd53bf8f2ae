#include "QtDialogs.h"
#include "Web1.h"

#include <QApplication>

// Stub: filled by the start-up work.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    TForm1 form(dialogs);
    form.show();
    return app.exec();
}
