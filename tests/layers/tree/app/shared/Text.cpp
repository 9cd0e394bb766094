#include "app/shared/Text.h"
#include "app/lists/ListKit.h"
