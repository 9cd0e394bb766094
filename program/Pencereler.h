#pragma once
// Every subsystem's windows registered with the frame: the openers of the main window's commands
// and the windows its progress jobs name. The program does this before its start-up opens anything.
void ProgramınPencereleriniKaydet();
