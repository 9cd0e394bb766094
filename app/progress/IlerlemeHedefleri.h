#pragma once
// Which window each progress job code names. A window registers its codes through its subsystem's
// registration function, one line per window:
//     İlerlemeHedefiniKaydet({1, 3, 5, 20}, Hazır<GirişİşlemleriFormu>);
// Tests put small windows of their own in place of the registered ones through the finder below.
#include "app/progress/IlerlemeHedefi.h"
#include "app/shared/Pencere.h"

#include <functional>
#include <initializer_list>

// The window's single instance, created and loaded when it is not live yet, so a window about to
// be opened is filled before it is shown.
template <class F>
İlerlemeHedefi* Hazır()
{
    F& pencere = Formlar::Al<F>();
    pencere.YükleGerekirse();
    return &pencere;
}

using İlerlemeHedefiYapıcı = std::function<İlerlemeHedefi*()>;

// The codes name the window that the maker gives; a code registered again names the later window.
void İlerlemeHedefiniKaydet(std::initializer_list<std::uint8_t> işKodları, const İlerlemeHedefiYapıcı& hedef);

using İlerlemeHedefiBulucu = std::function<İlerlemeHedefi*(std::uint8_t işKodu)>;

// Makes İlerlemeHedefiniAl ask the finder (an empty one puts the registered windows back) and
// returns the finder it replaces, so nested replacements restore each other.
İlerlemeHedefiBulucu İlerlemeHedefiBulucusunuDeğiştir(İlerlemeHedefiBulucu bulucu);
