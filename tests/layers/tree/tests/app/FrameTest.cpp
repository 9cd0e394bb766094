#include "app/frame/Frame.h"
#include "tests/support/TestDatabase.h"
#include "masterdata/Window.h"
#include "tests/masterdata/Fixture.h"
