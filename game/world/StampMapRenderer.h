#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
class Asset;
class Material;
class RenderTexture;
class Texture2D;
}  // namespace engine

// The ground under and ahead of the camera as a one-channel texture that
// wheel tracks and footprints are stamped into; the ground shaders darken
// where it is set. The window is 15 wide (x -7.5 to 7.5) and 120 long from
// its near edge, and moves forward in steps of 8 as the camera advances.
// Stamps asked for during a frame are drawn together after it.
class StampMapRenderer : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<StampMapRenderer>& d);

    static constexpr int pixelWidth = 256;
    static constexpr float worldWidth = 15.0f;
    static constexpr float worldHeight = 120.0f;
    static constexpr float refreshInterval = 8.0f;

    // The brush material's passes.
    enum class DrawType { BlendPreMultiply = 0, Clear = 1, Cover = 2 };

    struct StampInfo {
        engine::Vector2 p1;  // world x and z
        engine::Vector2 p2;
        int size = 0;  // width in pixels
        std::shared_ptr<engine::Asset> brush;
        void Set(const engine::Vector2& from, const engine::Vector2& to, int width, std::shared_ptr<engine::Asset> b) {
            p1 = from;
            p2 = to;
            size = width;
            brush = std::move(b);
        }
    };

    // What one stamp draws: a brush square for a point, else an eight-vertex
    // strip (cap, stretched middle, cap) along the segment.
    struct StampShape {
        bool square = false;
        engine::Rect rect;
        std::array<engine::Vector3, 8> strip{};
    };

    std::shared_ptr<engine::RenderTexture> mStampRT;
    std::shared_ptr<engine::RenderTexture> mTempRT;
    int mRTWidth = 0;
    int mRTHeight = 0;
    std::shared_ptr<engine::Material> mStampMat;
    engine::Ref<engine::Transform> mCameraTrans;
    bool mCameraMissingLogged = false;
    float mCameraPosZ = 0;
    float mMapOffsetZ = -5;
    int mGlobal_Stamp_Texture_ID = -1;
    int mGlobal_Stamp_OffsetZ_ID = -1;
    std::array<engine::Vector3, 8> mRectangleVertices{};
    std::array<engine::Vector2, 8> mRectangleUvs{};
    std::map<std::string, std::shared_ptr<engine::Texture2D>> mStampBrushs;
    std::vector<StampInfo> mStamps;
    int mStampCount = 0;
    int mStampBufferCount = 0;

    // A footprint from p1 to p2 (world positions; equal for a single print),
    // `size` pixels wide, with the brush "Brush/<brush>".
    void AddStamp(const engine::Vector3& p1, const engine::Vector3& p2, int size, const std::string& brush);

    engine::Vector2 World2RTPixel(const engine::Vector2& pos) const { return World2RTPixel(pos, mMapOffsetZ); }
    static engine::Vector2 World2RTPixel(const engine::Vector2& pos, float mapOffsetZ);
    static int TextureHeight() { return static_cast<int>(worldHeight * pixelWidth / worldWidth); }
    // Rows the content moves per scroll step (about 136.5).
    static float ScrollRows() { return refreshInterval * static_cast<float>(TextureHeight()) / worldHeight; }
    static StampShape ShapeOf(const StampInfo& si, float mapOffsetZ);

    void BeginDraw(const std::shared_ptr<engine::RenderTexture>& target);
    void EndDraw();
    void DrawTexture(const std::shared_ptr<engine::Asset>& srcTexture, float x, float y, float w, float h, DrawType drawType);
    void DrawStamp(const StampInfo& si);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FindCamera();
    // Moves the window one step forward when the camera has gone far enough; true when it did.
    bool Scroll();
    void DrawPendingStamps();
    std::shared_ptr<engine::Texture2D> Brush(const std::string& name);
};
