#include "platform/system/Clock.h"
#include "app/frame/Frame.h"
