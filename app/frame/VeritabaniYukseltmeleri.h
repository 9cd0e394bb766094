#pragma once
// The two schema upgrades an older database file gets right after it is opened, 1.21 first. Each
// changes the count that triggers it, so it runs at most once per file, and each ends with its
// information box, placed where the system puts it.
void VeritabanınıYükselt();
