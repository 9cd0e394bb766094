// Zelvora: the program starts, and then lives in its main window until that window closes. This
// is the one place above every subsystem: it registers each subsystem's windows with the frame
// before the start-up can open any of them.
#include "app/frame/AnaForm.h"
#include "app/frame/BaslangicModulu.h"
#include "program/Pencereler.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication uygulama(argc, argv);
    // The windows are laid out in twips for an 8-point dialog font; a larger desktop default
    // would clip their captions.
    QFont yazı = QApplication::font();
    yazı.setPointSize(8);
    QApplication::setFont(yazı);
    // The desktop's own dialogs (the file a PDF print is saved to) speak Turkish like the program.
    QTranslator diyalogMetinleri;
    if (diyalogMetinleri.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&diyalogMetinleri);
    ProgramınPencereleriniKaydet();
    Main();
    // A cancelled PIN prompt has closed the main window already, and a main window that could not
    // be loaded leaves nothing to wait for.
    const AnaForm* anaForm = AçıkAnaForm();
    return anaForm && anaForm->isVisible() ? QApplication::exec() : 0;
}
