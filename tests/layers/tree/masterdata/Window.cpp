#include "app/frame/Frame.h"
#include "masterdata/Window.h"
#include "movements/Entry.h"
