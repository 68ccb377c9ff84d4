#include "world/MapUnitTerminal.h"
