#include "world/MapUnitCliff.h"
