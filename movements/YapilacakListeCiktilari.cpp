#include "movements/YapilacakListeCiktilari.h"

// The export is not made yet: the buttons are wired here and do nothing.
void ListeyiExceleAktar(YapılacakListeDüzeni&) {}
