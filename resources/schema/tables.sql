-- Tables of the delivered database, in SQLite's own dialect. Every number key is given by the
-- database (the largest so far plus one, a deleted number never again); text fields compare and
-- sort under the Turkish rules; number and date fields refuse anything that is not a number or a
-- date ('YYYY-MM-DD'), and text fields anything longer than their size.

CREATE TABLE UrunBilgileriTablosu (
  UrunNo INTEGER PRIMARY KEY AUTOINCREMENT,
  UrunKodu TEXT(128) NOT NULL COLLATE TURKISH CONSTRAINT size_UrunKodu CHECK (length(UrunKodu) <= 128),
  UreticiKodu TEXT(128) COLLATE TURKISH CONSTRAINT size_UreticiKodu CHECK (length(UreticiKodu) <= 128),
  UrunAdi TEXT(255) NOT NULL COLLATE TURKISH CONSTRAINT size_UrunAdi CHECK (length(UrunAdi) <= 255),
  BirimTuru TEXT(50) COLLATE TURKISH CONSTRAINT size_BirimTuru CHECK (length(BirimTuru) <= 50),
  BirimAgirligi DOUBLE CONSTRAINT type_BirimAgirligi CHECK (typeof(BirimAgirligi) IN ('real', 'integer', 'null')),
  PaketlemeAdedi INTEGER CONSTRAINT type_PaketlemeAdedi CHECK (typeof(PaketlemeAdedi) IN ('integer', 'null')),
  AskilamaSayisi INTEGER CONSTRAINT type_AskilamaSayisi CHECK (typeof(AskilamaSayisi) IN ('integer', 'null')),
  UrunFotografi TEXT(255) COLLATE TURKISH CONSTRAINT size_UrunFotografi CHECK (length(UrunFotografi) <= 255),
  Aciklama MEMO COLLATE TURKISH
);
CREATE UNIQUE INDEX UrunKoduDizini ON UrunBilgileriTablosu (UrunKodu);
CREATE INDEX UrunAdiDizini ON UrunBilgileriTablosu (UrunAdi);

CREATE TABLE DepoBilgileriTablosu (
  DepoNo INTEGER PRIMARY KEY AUTOINCREMENT,
  DepoKodu TEXT(128) NOT NULL COLLATE TURKISH CONSTRAINT size_DepoKodu CHECK (length(DepoKodu) <= 128),
  DepoAdi TEXT(255) NOT NULL COLLATE TURKISH CONSTRAINT size_DepoAdi CHECK (length(DepoAdi) <= 255),
  DepoYeri TEXT(255) COLLATE TURKISH CONSTRAINT size_DepoYeri CHECK (length(DepoYeri) <= 255),
  Aciklama MEMO COLLATE TURKISH
);
CREATE UNIQUE INDEX DepoAdiDizini ON DepoBilgileriTablosu (DepoAdi);
CREATE INDEX DepoKoduDizini ON DepoBilgileriTablosu (DepoKodu);

CREATE TABLE SaticiFirmaBilgileriTablosu (
  FirmaNo INTEGER PRIMARY KEY AUTOINCREMENT,
  FirmaAdi TEXT(255) NOT NULL COLLATE TURKISH CONSTRAINT size_FirmaAdi CHECK (length(FirmaAdi) <= 255),
  Telefonu TEXT(14) COLLATE TURKISH CONSTRAINT size_Telefonu CHECK (length(Telefonu) <= 14),
  Faksi TEXT(14) COLLATE TURKISH CONSTRAINT size_Faksi CHECK (length(Faksi) <= 14),
  Adresi TEXT(255) COLLATE TURKISH CONSTRAINT size_Adresi CHECK (length(Adresi) <= 255),
  BirinciYetkiliAdi TEXT(255) COLLATE TURKISH CONSTRAINT size_BirinciYetkiliAdi CHECK (length(BirinciYetkiliAdi) <= 255),
  BirinciYetkiliTelefonu TEXT(14) COLLATE TURKISH CONSTRAINT size_BirinciYetkiliTelefonu CHECK (length(BirinciYetkiliTelefonu) <= 14),
  IkinciYetkiliAdi TEXT(255) COLLATE TURKISH CONSTRAINT size_IkinciYetkiliAdi CHECK (length(IkinciYetkiliAdi) <= 255),
  IkinciYetkiliTelefonu TEXT(14) COLLATE TURKISH CONSTRAINT size_IkinciYetkiliTelefonu CHECK (length(IkinciYetkiliTelefonu) <= 14),
  Aciklama MEMO COLLATE TURKISH
);
CREATE UNIQUE INDEX SaticiFirmaAdiDizini ON SaticiFirmaBilgileriTablosu (FirmaAdi);

CREATE TABLE AliciFirmaBilgileriTablosu (
  FirmaNo INTEGER PRIMARY KEY AUTOINCREMENT,
  FirmaAdi TEXT(255) NOT NULL COLLATE TURKISH CONSTRAINT size_FirmaAdi CHECK (length(FirmaAdi) <= 255),
  Telefonu TEXT(14) COLLATE TURKISH CONSTRAINT size_Telefonu CHECK (length(Telefonu) <= 14),
  Faksi TEXT(14) COLLATE TURKISH CONSTRAINT size_Faksi CHECK (length(Faksi) <= 14),
  Adresi TEXT(255) COLLATE TURKISH CONSTRAINT size_Adresi CHECK (length(Adresi) <= 255),
  BirinciYetkiliAdi TEXT(255) COLLATE TURKISH CONSTRAINT size_BirinciYetkiliAdi CHECK (length(BirinciYetkiliAdi) <= 255),
  BirinciYetkiliTelefonu TEXT(14) COLLATE TURKISH CONSTRAINT size_BirinciYetkiliTelefonu CHECK (length(BirinciYetkiliTelefonu) <= 14),
  IkinciYetkiliAdi TEXT(255) COLLATE TURKISH CONSTRAINT size_IkinciYetkiliAdi CHECK (length(IkinciYetkiliAdi) <= 255),
  IkinciYetkiliTelefonu TEXT(14) COLLATE TURKISH CONSTRAINT size_IkinciYetkiliTelefonu CHECK (length(IkinciYetkiliTelefonu) <= 14),
  Aciklama MEMO COLLATE TURKISH
);
CREATE UNIQUE INDEX AliciFirmaAdiDizini ON AliciFirmaBilgileriTablosu (FirmaAdi);

CREATE TABLE GirisCikisYapanlarTablosu (
  GirisCikisYapanNo INTEGER PRIMARY KEY AUTOINCREMENT,
  GirisCikisYapanAdi TEXT(255) COLLATE TURKISH CONSTRAINT size_GirisCikisYapanAdi CHECK (length(GirisCikisYapanAdi) <= 255)
);
CREATE INDEX GirisCikisYapanAdiDizini ON GirisCikisYapanlarTablosu (GirisCikisYapanAdi);

CREATE TABLE GirisIslemleriTablosu (
  IslemNo INTEGER PRIMARY KEY AUTOINCREMENT,
  SaticiFirmaNo INTEGER CONSTRAINT type_SaticiFirmaNo CHECK (typeof(SaticiFirmaNo) IN ('integer', 'null')),
  UrunNo INTEGER CONSTRAINT type_UrunNo CHECK (typeof(UrunNo) IN ('integer', 'null')),
  DepoNo INTEGER CONSTRAINT type_DepoNo CHECK (typeof(DepoNo) IN ('integer', 'null')),
  GirisiYapan INTEGER CONSTRAINT type_GirisiYapan CHECK (typeof(GirisiYapan) IN ('integer', 'null')),
  GirisNedeni INTEGER CONSTRAINT type_GirisNedeni CHECK (typeof(GirisNedeni) IN ('integer', 'null')),
  IslemTarihi DATE CONSTRAINT type_IslemTarihi CHECK (IslemTarihi IS NULL OR (typeof(IslemTarihi) = 'text' AND date(IslemTarihi) IS IslemTarihi)),
  GirisMiktari DOUBLE CONSTRAINT type_GirisMiktari CHECK (typeof(GirisMiktari) IN ('real', 'integer', 'null'))
);
CREATE INDEX GirisUrunDepoDizini ON GirisIslemleriTablosu (UrunNo, DepoNo);
CREATE INDEX GirisDepoDizini ON GirisIslemleriTablosu (DepoNo);
-- The date index also carries what the stock sums read, so that summing a period reads the index alone.
CREATE INDEX GirisTarihDizini ON GirisIslemleriTablosu (IslemTarihi, DepoNo, GirisNedeni, UrunNo, GirisMiktari);
CREATE INDEX GirisNedenDizini ON GirisIslemleriTablosu (GirisNedeni);
CREATE INDEX GirisYapanDizini ON GirisIslemleriTablosu (GirisiYapan);
CREATE INDEX GirisFirmaDizini ON GirisIslemleriTablosu (SaticiFirmaNo);

CREATE TABLE CikisIslemleriTablosu (
  IslemNo INTEGER PRIMARY KEY AUTOINCREMENT,
  AliciFirmaNo INTEGER CONSTRAINT type_AliciFirmaNo CHECK (typeof(AliciFirmaNo) IN ('integer', 'null')),
  UrunNo INTEGER CONSTRAINT type_UrunNo CHECK (typeof(UrunNo) IN ('integer', 'null')),
  DepoNo INTEGER CONSTRAINT type_DepoNo CHECK (typeof(DepoNo) IN ('integer', 'null')),
  CikisiYapan INTEGER CONSTRAINT type_CikisiYapan CHECK (typeof(CikisiYapan) IN ('integer', 'null')),
  CikisNedeni INTEGER CONSTRAINT type_CikisNedeni CHECK (typeof(CikisNedeni) IN ('integer', 'null')),
  IslemTarihi DATE CONSTRAINT type_IslemTarihi CHECK (IslemTarihi IS NULL OR (typeof(IslemTarihi) = 'text' AND date(IslemTarihi) IS IslemTarihi)),
  CikisMiktari DOUBLE CONSTRAINT type_CikisMiktari CHECK (typeof(CikisMiktari) IN ('real', 'integer', 'null')),
  GirisIslemNo INTEGER CONSTRAINT type_GirisIslemNo CHECK (typeof(GirisIslemNo) IN ('integer', 'null'))
);
CREATE INDEX CikisUrunDepoDizini ON CikisIslemleriTablosu (UrunNo, DepoNo);
CREATE INDEX CikisDepoDizini ON CikisIslemleriTablosu (DepoNo);
CREATE INDEX CikisTarihDizini ON CikisIslemleriTablosu (IslemTarihi, DepoNo, CikisNedeni, UrunNo, CikisMiktari);
CREATE INDEX CikisNedenDizini ON CikisIslemleriTablosu (CikisNedeni);
CREATE INDEX CikisYapanDizini ON CikisIslemleriTablosu (CikisiYapan);
CREATE INDEX CikisFirmaDizini ON CikisIslemleriTablosu (AliciFirmaNo);
CREATE INDEX CikisGirisIslemDizini ON CikisIslemleriTablosu (GirisIslemNo);

CREATE TABLE IadeBilgileriTablosu (
  IadeNo INTEGER PRIMARY KEY AUTOINCREMENT,
  IslemNo INTEGER CONSTRAINT type_IslemNo CHECK (typeof(IslemNo) IN ('integer', 'null')),
  UrunNo INTEGER CONSTRAINT type_UrunNo CHECK (typeof(UrunNo) IN ('integer', 'null')),
  FirmaNo INTEGER CONSTRAINT type_FirmaNo CHECK (typeof(FirmaNo) IN ('integer', 'null')),
  DepoNo INTEGER CONSTRAINT type_DepoNo CHECK (typeof(DepoNo) IN ('integer', 'null')),
  IadeTarihi DATE CONSTRAINT type_IadeTarihi CHECK (IadeTarihi IS NULL OR (typeof(IadeTarihi) = 'text' AND date(IadeTarihi) IS IadeTarihi)),
  IadeMiktari DOUBLE CONSTRAINT type_IadeMiktari CHECK (typeof(IadeMiktari) IN ('real', 'integer', 'null'))
);
CREATE INDEX IadeTarihDizini ON IadeBilgileriTablosu (IadeTarihi);
CREATE INDEX IadeFirmaDizini ON IadeBilgileriTablosu (FirmaNo);
CREATE INDEX IadeIslemDizini ON IadeBilgileriTablosu (IslemNo);

CREATE TABLE KritikStokBilgileriTablosu (
  DepoNo INTEGER CONSTRAINT type_DepoNo CHECK (typeof(DepoNo) IN ('integer', 'null')),
  UrunNo INTEGER CONSTRAINT type_UrunNo CHECK (typeof(UrunNo) IN ('integer', 'null')),
  KritikStokMiktari DOUBLE CONSTRAINT type_KritikStokMiktari CHECK (typeof(KritikStokMiktari) IN ('real', 'integer', 'null'))
);
CREATE UNIQUE INDEX KritikStokDepoUrunDizini ON KritikStokBilgileriTablosu (DepoNo, UrunNo);
