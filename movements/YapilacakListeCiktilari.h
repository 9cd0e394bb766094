#pragma once
// What the pending lists give out besides the commit: the printed entry and transfer slips, and
// the pending list of any of the three windows in a new spreadsheet workbook. The windows' print
// and export buttons call these; each reads the list's cells in the order they stand.
class DepodanDepoyaTransferFormu;
class GirişİşlemleriFormu;
class YapılacakListeDüzeni;

void GirişFişiYazdır(GirişİşlemleriFormu& pencere);
void TransferFişiYazdır(DepodanDepoyaTransferFormu& pencere);
void ListeyiExceleAktar(YapılacakListeDüzeni& pencere);
