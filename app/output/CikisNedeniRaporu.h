#pragma once
// The printed stock list by exit reason: its layout over the report engine. The window hands in the
// texts of its last list build (the reason and period headings) and its total weight box.
#include "app/output/RaporYazdirma.h"

RaporDüzeni ÇıkışNedeniRaporDüzeni(const QString& çıkışNedeniBaşlığı, const QString& dönemBaşlığı,
                                   const QString& toplamAğırlık);
