#include "world/MapUnitDeathZone.h"
