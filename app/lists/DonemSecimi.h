#pragma once
// DönemSeçimi: the period choice of a list window. A box of presets (weekly, monthly, yearly and
// custom dates, with a daily item in front where the window has one), a check box that lists all
// dates instead, and two date pickers that show the chosen period and can be edited only for the
// custom item. A window carries one, places its controls, hands it its three caption labels, and
// in its list button runs the period step, which gives the window its first and last date:
//
//     Dönem(new DönemSeçimi(this, Etiket[1], Etiket[2], Etiket[3]))           // in the constructor
//     Dönem->Yerleştir(Altlık[0], 2880, 60);
//     Dönem->Yükle();                                                          // in Form_Load
//     if (!Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri)) return;   // in ListeleDüğmesi_Click
//     DönemBaşlığı = Dönem->DönemBaşlığıOluştur();                             // right before the build
//
// Every period is inclusive at both ends; every date the choice sets is a whole day.
#include <QDate>
#include <QObject>
#include <QString>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QWidget;
namespace controls {
class ComboBox;
}

struct TarihAralığı {
    QDate ilk;
    QDate son;
    bool operator==(const TarihAralığı&) const = default;
};

enum class DönemÖğesi { Günlük, Haftalık, Aylık, Yıllık, TarihBelirle };

// A date from year, month and day numbers; a month or day outside its range carries into the
// neighbouring months and years (day 0 is the last day of the previous month, month 13 January of
// the next year).
QDate TarihOluştur(int yıl, int ay, int gün);

// The period an item gives for today: the day itself (daily and custom), the week from its Monday
// to its Sunday, the month from its 1st to its last day by the calendar, the year from 1 January to
// 31 December.
TarihAralığı DönemTarihleriniHesapla(DönemÖğesi öğe, const QDate& bugün);

// A table's date field, whose smallest and largest values the all-dates range reads.
struct TarihAlanı {
    QString tablo;
    QString alan;
};
// The dates of entries and exits (transfer rows included), and the dates of the returns.
extern const std::vector<TarihAlanı> HareketTarihleri;
extern const std::vector<TarihAlanı> İadeTarihleri;

// The all-dates range: first the smallest date of each table in order, then the largest of each,
// each read with "SELECT Min(<alan>) AS EnKucukTarih FROM <tablo>" (Max ... EnBuyukTarih) and
// closed again. A later table's date counts when it lies beyond the range so far; a table without
// rows gives no date, and an end no table gives stays invalid. A failing read goes to
// HataMesajıGöster and gives no date.
TarihAralığı TümTarihlerAralığı(const std::vector<TarihAlanı>& tablolar);

class DönemSeçimi : public QObject {
public:
    enum class Öğeler { Dört, Günlüklü };

    // The controls are made as children of the window; the labels are the window's Etiket(1) to
    // Etiket(3), whose captions the choice sets.
    DönemSeçimi(QWidget* pencere, QLabel* dönemEtiketi, QLabel* başlangıçEtiketi, QLabel* bitişEtiketi,
                Öğeler öğeler = Öğeler::Dört);

    controls::ComboBox* const DönemSeçKutusu;
    QCheckBox* const TümTarihleriGösterOnayı;
    QDateEdit* const BaşlangıçTarihiKutusu;
    QDateEdit* const BitişTarihiKutusu;

    // Places the controls with their labels in the window's panel, in twips from its left and top
    // edge: the period box under its label with the check box under it, then the two pickers, each
    // under its label; they take 5565 by 855 twips.
    void Yerleştir(QWidget* altlık, int sol, int üst);

    // The load state: all dates ticked (the box empty and disabled), the pickers and their labels
    // disabled and showing today.
    void Yükle();
    // Whether the custom item is chosen.
    bool TarihBelirleSeçili() const { return tarihBelirle_; }

    // The period step of a list button. All dates ticked: the range of the tables (none named: the
    // dates stay as they are, the list has no date condition). Otherwise no item chosen, or the
    // custom item with a start after the end, is refused with its message, the focus on the control
    // to mend (the end takes the start date); a refusal returns false and changes no date.
    // Otherwise the two picker dates.
    bool DönemAdımı(QDate& IlkTarih, QDate& SonTarih, const std::vector<TarihAlanı>& tümTarihler);
    // "Tüm Tarihler" while all dates are ticked, else the two picker dates joined by " - ".
    QString DönemBaşlığıOluştur() const;

    void DönemSeçKutusu_Click();
    void TümTarihleriGösterOnayı_Click();

private:
    int tarihBelirleSırası() const;
    void tarihKutularınıEtkinleştir(bool etkin);
    void tarihleriGöster(const TarihAralığı& aralık);

    QLabel* const dönemEtiketi_;
    QLabel* const başlangıçEtiketi_;
    QLabel* const bitişEtiketi_;
    const Öğeler öğeler_;
    bool tarihBelirle_ = false;
};
