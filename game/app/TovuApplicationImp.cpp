#include "app/TovuApplicationImp.h"
