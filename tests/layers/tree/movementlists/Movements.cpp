#include "movements/Entry.h"
#include "stocklists/List.h"
#include "resources/DatabasePassword.h"
