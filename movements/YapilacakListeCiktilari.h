#pragma once
// What the pending lists give out besides the commit: the printed entry and transfer slips. The
// windows' print buttons call these; each reads the list's cells in the order they stand.
class DepodanDepoyaTransferFormu;
class GirişİşlemleriFormu;

void GirişFişiYazdır(GirişİşlemleriFormu& pencere);
void TransferFişiYazdır(DepodanDepoyaTransferFormu& pencere);
