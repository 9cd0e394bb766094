#pragma once
// What the pending lists give out besides the commit and the slips: the pending list of any of the
// three windows in a new spreadsheet workbook. The windows' export buttons call it; it reads the
// list's cells in the order they stand.
class YapılacakListeDüzeni;

void ListeyiExceleAktar(YapılacakListeDüzeni& pencere);
