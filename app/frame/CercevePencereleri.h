#pragma once
// The frame's own windows that commands open: the chooser, the PIN, error-report and about
// dialogs. Called by main and by the test fixtures, like the registration functions of the
// subsystems above.
void ÇerçevePencereleriniKaydet();
