#include "framework/SampleSound2D.h"

SampleSound2D::EventKey2AudioInfo& SampleSound2D::OnKey2Audio() {
    static EventKey2AudioInfo resolver;
    return resolver;
}

SampleSound2D::EventKey2AudioInfoNoParam& SampleSound2D::OnKey2AudioNoParam() {
    static EventKey2AudioInfoNoParam resolver;
    return resolver;
}
