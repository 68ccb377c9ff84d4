#include "world/MapUnitAccelerator.h"
