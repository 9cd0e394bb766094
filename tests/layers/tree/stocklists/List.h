#include "app/Frame.h"
  #  include "movementlists/Movements.h"
