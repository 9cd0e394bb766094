#pragma once
// The master-data windows that commands open and that progress jobs fill: the product, warehouse
// and firm windows and the critical level window.
void TanımlamaPencereleriniKaydet();
