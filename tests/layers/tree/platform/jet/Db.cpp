#include "platform/system/Clock.h"
#include "app/Frame.h"
