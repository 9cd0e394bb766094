#include "app/frame/Frame.h"
  #  include "movementlists/Movements.h"
