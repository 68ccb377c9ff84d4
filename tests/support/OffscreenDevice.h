#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

// A hidden, fixed-size GL device for pixel tests; null (with the reason in
// `why`) when this machine cannot make an OpenGL 3.3 context.
inline std::unique_ptr<engine::RenderDevice> MakeOffscreenDevice(int width, int height, std::string& why) {
    engine::RenderDeviceOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.resizable = false;
    o.vsync = false;
    o.allowOffscreen = true;
    return engine::RenderDevice::Create(o, &why);
}
