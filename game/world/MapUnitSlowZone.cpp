#include "world/MapUnitSlowZone.h"
