#include "app/frame/GirisSifresi.h"

#include "app/shared/Mesajlar.h"
#include "platform/controls/Twips.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

constexpr int kEnÇokRakam = 10;
constexpr int kEnAzRakam = 4;

// Whether the number that the text spells from its start, as far as it goes, is 0: its leading
// blanks, sign, digits, blanks between them and decimal point hold no digit from 1 to 9.
bool sıfırSayısıMı(const QString& metin)
{
    qsizetype i = 0;
    while (i < metin.size() && (metin[i] == u' ' || metin[i] == u'\t')) ++i;
    if (i < metin.size() && (metin[i] == u'+' || metin[i] == u'-')) ++i;
    bool noktaGeçti = false;
    for (; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (c >= u'1' && c <= u'9') return false;
        if (c == u'.' && !noktaGeçti) noktaGeçti = true;
        else if (c != u'0' && c != u' ') break;
    }
    return true;
}

// Enter in a PIN box goes on to its window, whose default button it presses: the box's digit rule
// would otherwise drop it. It is watched ahead of that rule.
class EnterPencereye : public QObject {
public:
    explicit EnterPencereye(QLineEdit* kutu) : QObject(kutu), kutu_(kutu) { kutu->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress) return false;
        const auto* tuş = static_cast<QKeyEvent*>(olay);
        if (tuş->key() != Qt::Key_Return && tuş->key() != Qt::Key_Enter) return false;
        // The window's answer may unload it and this watcher with it: nothing is touched afterwards.
        QCoreApplication::sendEvent(kutu_->window(), olay);
        return true;
    }

private:
    QLineEdit* kutu_;
};

}  // namespace

QString AnahtarlaDönüştür(QString Metin, const QString& Alfabe, const QString& Anahtar)
{
    if (sıfırSayısıMı(Metin)) Metin = QStringLiteral("0");
    const qsizetype n = Alfabe.size();
    // Row i is Alfabe rotated left by i; row n equals row 0, so it is never the first to match.
    auto satırKarakteri = [&](qsizetype satır, qsizetype konum) { return Alfabe[(satır + konum) % n]; };

    QString sonuç;
    qsizetype k = 0;
    for (const QChar c : Metin) {
        const qsizetype p = Alfabe.indexOf(c);
        if (p < 0) {
            if (n > 0) sonuç += Alfabe[0];
        } else if (k < Anahtar.size()) {
            const QChar kc = Anahtar[k];
            for (qsizetype satır = 0; satır < n; ++satır)
                if (satırKarakteri(satır, p) == kc) {
                    sonuç += Alfabe[satır];
                    break;
                }
        }
        if (++k >= Anahtar.size()) k = 0;
    }
    return sonuç;
}

QString ŞifreyiDönüştür(const QString& şifre)
{
    return AnahtarlaDönüştür(şifre, ŞifreAlfabesi, ŞifreAnahtarı);
}

void ŞifreKutusuDüzeni(QLineEdit* kutu, QLabel* etiket, Kurallar vurgu)
{
    kutu->setMaxLength(kEnÇokRakam);
    kutu->setEchoMode(QLineEdit::Password);
    GirişKutusuKuralları(kutu, etiket, vurgu | Kural::D);
    new EnterPencereye(kutu);
}

bool ŞifreUzunluğuYeterli(QLineEdit* kutu)
{
    QString ileti;
    if (kutu->text().isEmpty()) ileti = QStringLiteral("Lütfen, en az 4 rakamdan oluşan bir şifre giriniz!");
    else if (kutu->text().size() < kEnAzRakam) ileti = QStringLiteral("Şifre en az 4 rakam olmalıdır!");
    else return true;
    MesajGöster(ileti, controls::Icon::Information);
    kutu->setFocus();
    return false;
}

void BaşlığaSığdır(QDialog* pencere, int tasarımGenişliği)
{
    // Caption bars mostly show their text in bold in the desktop's title font; the icon and each of
    // up to four buttons take about a line's height and a little more.
    QFont başlıkYazısı = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    başlıkYazısı.setBold(true);
    const QFontMetrics ölçü(başlıkYazısı);
    const int simgeVeDüğmeler = 5 * (ölçü.height() + 8);
    const int genişlik = std::max(controls::twipsToPixels(tasarımGenişliği),
                                  ölçü.horizontalAdvance(pencere->windowTitle()) + simgeVeDüğmeler);
    // The controls keep their places to one another, in the middle of the wider window.
    const QPoint kayma((genişlik - pencere->width()) / 2, 0);
    for (QWidget* denetim : pencere->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!denetim->isWindow()) denetim->move(denetim->pos() + kayma);
    pencere->setFixedWidth(genişlik);
}
