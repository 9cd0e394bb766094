#pragma once
// The program's start: the window title, the version test, the database found or restored and
// its daily backup, the one connection opened and upgraded, the global state set, then the main
// window and either the PIN prompt or the critical stock warning.
#include <QString>
#include <functional>

class QWidget;

// Runs once at program start. It returns when the program lives on in its windows; each of its
// stops ends the process at once, without any window's closing handling.
void Main();

// "Tamrek - Zelvora 1.24 (Sunucu)": the main window's caption.
QString PencereBaşlığınıOluştur();

// When the main window of a running copy is found by PencereBaşlığı, it is restored to its normal
// state and brought to the front, and this process ends at once without any window or message.
void ÇalışanKopyayıÖneGetir();

// Sets NTPlatformu and ends the program at once on a system older than it needs.
void WindowsSürümünüDenetle();

// The start-up from the database found or restored to the main window shown: the missing database
// restored, the backup refreshed, the connection opened and upgraded, the global state set and the
// main window loaded.
void AnaFormaKadarBaşlat(const QString& veritabanı, const QString& yedek);

// YazıcıVar: at least one printer is installed; the printer canvas then gets its face.
void YazıcılarıDenetle();

// Shows the PIN prompt GirişŞifresiSorFormu modally over the main window; after a correct PIN the
// prompt itself ends the start-up with the critical stock warning. Tests put a stand-in in its
// place; while it is empty nothing is asked.
std::function<void(QWidget* sahip)>& GirişŞifresiSorFormunuGöster();
