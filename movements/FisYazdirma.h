#pragma once
// The printed entry and transfer slips: one report over the engine with two sets of values, each
// followed, once the slip has gone to the printer, by the offer to commit the list at once. Yes
// runs the window's commit as its button does; No leaves the lines and puts the focus in the
// window's first list.
class DepodanDepoyaTransferFormu;
class GirişİşlemleriFormu;

void GirişFişiYazdır(GirişİşlemleriFormu& pencere);
void TransferFişiYazdır(DepodanDepoyaTransferFormu& pencere);
