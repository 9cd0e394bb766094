// Zelvora: the program starts, and then lives in its main window until that window closes.
#include "app/AnaForm.h"
#include "app/BaslangicModulu.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication uygulama(argc, argv);
    Main();
    // A cancelled PIN prompt has closed the main window already, and a main window that could not
    // be loaded leaves nothing to wait for.
    const AnaForm* anaForm = AçıkAnaForm();
    return anaForm && anaForm->isVisible() ? QApplication::exec() : 0;
}
