#pragma once
// A screenshot test's drawing set-up on top of any HUD fixture: the render
// and UI components, fresh shader globals and render settings, and an
// offscreen device of the shot's size (the test is skipped when the
// machine has no OpenGL 3.3 context). Shoot renders one more frame and
// compares it with its reference picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiRegistration.h"
#include "support/OffscreenDevice.h"
#include "tests/game/hud/ReferencePicture.h"

template <class Fixture>
class OffscreenShot : public Fixture {
protected:
    virtual int ShotWidth() const { return 720; }
    virtual int ShotHeight() const { return 1280; }

    void SetUp() override {
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        Fixture::SetUp();
        std::string why;
        device_ = MakeOffscreenDevice(ShotWidth(), ShotHeight(), why);
        if (!device_) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << why;
    }
    void TearDown() override {
        Fixture::TearDown();
        device_.reset();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
    }

    void Shoot(const std::string& name) {
        this->engine_->Step();
        reference_picture::Compare(*device_, ShotWidth(), ShotHeight(), name);
    }

    std::unique_ptr<engine::RenderDevice> device_;
};
