#pragma once
#include "app/TovuApplicationStandaloneImp.h"

// The bridge implementation selected for this platform: the standalone one.
class TovuApplicationImp : public TovuApplicationStandaloneImp {};
