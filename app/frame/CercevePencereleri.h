#pragma once
// The frame's own windows that commands open: the chooser, the PIN, error-report and about
// dialogs; and what the error routine does with a damaged database file. Called by main and by the
// test fixtures, like the registration functions of the subsystems above.
void ÇerçevePencereleriniKaydet();
