// Zelvora: the program starts, and then lives in its main window until that window closes.
#include "app/AnaForm.h"
#include "app/BaslangicModulu.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication uygulama(argc, argv);
    // The windows are laid out in twips for an 8-point dialog font; a larger desktop default
    // would clip their captions.
    QFont yazı = QApplication::font();
    yazı.setPointSize(8);
    QApplication::setFont(yazı);
    Main();
    // A cancelled PIN prompt has closed the main window already, and a main window that could not
    // be loaded leaves nothing to wait for.
    const AnaForm* anaForm = AçıkAnaForm();
    return anaForm && anaForm->isVisible() ? QApplication::exec() : 0;
}
