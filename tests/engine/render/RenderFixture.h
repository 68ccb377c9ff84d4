/*
 * Gives render tests a small offscreen scene whose pixels can be read back. SetUp makes a fresh
 * engine and device, the helpers add a camera and coloured meshes, Render steps one frame, draws
 * it and stores the image, and Pixel reads from that image. A test therefore has to call Render
 * before Pixel, and again after each change it wants to see.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/scene/Engine.h"
#include "support/OffscreenDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Transform.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"

// A hidden 160 x 240 window with a fresh engine; the GL tests skip when no
// context can be made on this machine.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 240;

    void SetUp() override {
        engine::RegisterRenderComponents();
        // Shader globals and render settings are static, so they are reset here and again in
        // TearDown to keep one test's values out of another.
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        engine_ = std::make_unique<engine::Engine>();
        std::string why;
        device_ = MakeOffscreenDevice(kWidth, kHeight, why);
        // Skipping here bypasses the test body, but TearDown still runs, with device_ null.
        if (!device_) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << why;
    }
    void TearDown() override {
        // The device goes before the engine, the reverse of how they were made.
        device_.reset();
        engine_.reset();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        engine::Screen::Reset();
    }

    // A camera at `position` looking along +z, clearing to black.
    engine::Camera* MakeCamera(const engine::Vector3& position = {0, 0, -10}) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition(position);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = engine::Color::black();
        return cam;
    }

    // The primitive's name serves as both the object's name and the mesh to look up. Each call
    // makes its own material, so colouring one object leaves the others alone.
    engine::GameObject* MakeMesh(const std::string& primitive, const engine::Vector3& position,
                                 const engine::Color& color, const std::string& shader = "Unlit/Color") {
        auto* go = engine::GameObject::Create(primitive);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::PrimitiveByName(primitive));
        auto mat = std::make_shared<engine::Material>(shader);
        mat->color = color;
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(mat);
        return go;
    }

    void Render() {
        // The frame is stepped first so that the image shows the scene after its components have
        // updated.
        engine_->Step();
        device_->Render();
        pixels_ = device_->ReadPixels();
    }

    struct Rgba {
        int r, g, b, a;
    };
    // x from the left, y from the top (image rows).
    Rgba Pixel(int x, int y) const {
        // Four bytes per pixel, row by row: Pixel(80, 120) starts at (120 * 160 + 80) * 4 = 77120.
        // There is no range check, so x must stay within 0 to 159 and y within 0 to 239; an x of
        // 160 would read the next row's first pixel.
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }

    // Declared before the device so that implicit destruction also releases the device first.
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::RenderDevice> device_;
    std::vector<unsigned char> pixels_;
};
