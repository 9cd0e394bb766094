#pragma once
// The pictures embedded with the program, by their resource names ("HAKKINDA", ...).
#include <QPixmap>
#include <QString>

// A null picture for a name that is not embedded.
QPixmap ResimGetir(const QString& ad);
