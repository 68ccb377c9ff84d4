#pragma once
#include "framework/HttpPackage.h"

// A message the server sends back.
class HttpRevPackage : public HttpPackage {};
