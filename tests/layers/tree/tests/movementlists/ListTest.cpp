#include "tests/movements/Fixture.h"
#include "tests/stocklists/Fixture.h"
#include "tests/app/FrameFixture.h"
#include "movementlists/Movements.h"
