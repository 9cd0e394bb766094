#pragma once
// The two pictures of the progress window, drawn for this program: 48 x 48 on a clear ground.
#include <QPixmap>

// A note pad with a pen: the waiting picture of every job.
QPixmap NotDefteriSimgesi();
// A spreadsheet document: the picture of an export.
QPixmap HesapTablosuSimgesi();
