#include "movements/YapilacakListeCiktilari.h"

// The slips are not made yet: the buttons are wired here and do nothing.
void GirişFişiYazdır(GirişİşlemleriFormu&) {}
void TransferFişiYazdır(DepodanDepoyaTransferFormu&) {}
