// The reward report goes to the ad platform over the network, which this
// small build does not carry: here it is a no-op.
#include "services/SDKController.h"

void SDKController::AdSuccess() {}
