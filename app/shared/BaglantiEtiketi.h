#pragma once
// The link labels of the about and error-report dialogs: underlined while the pointer is over
// them, a hand pointer, a click that hands the link to the desktop shell; and the maker's
// addresses they open.
#include <QString>
#include <functional>

class QLabel;
class QUrl;
class QWidget;

inline const QString ÜreticiWebAdresi = QStringLiteral("www.tamrek.example");
inline const QString ÜrünSayfası = QStringLiteral("https://www.tamrek.example/zelvora");
inline const QString MesajSayfası = QStringLiteral("https://www.tamrek.example/mesaj");
inline const QString DestekEPostaAdresi = QStringLiteral("destek@tamrek.example");

// The label shows the hand pointer; a click on it runs tıklandı.
void BağlantıEtiketiYap(QLabel* etiket, const std::function<void()>& tıklandı);
// Each move of the pointer over the control runs hareket; the move goes no further.
void FareHareketinde(QWidget* denetim, const std::function<void()>& hareket);

bool AltıÇizili(const QLabel* etiket);
// Changes the label's font only when its underline differs, so moves within a label redraw nothing.
void AltınıÇiz(QLabel* etiket, bool çizili);

// Hands a web or mail address to the desktop, which opens it in the browser or the mail program;
// whether it could is not looked at.
void BağlantıyıAç(const QUrl& hedef);
