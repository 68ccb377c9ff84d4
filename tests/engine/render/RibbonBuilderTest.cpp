/*
 * Checks how lines and trails become camera-facing triangle strips. Each case holds a maker for a
 * polyline and the vertices it should give; the parameterised test runs the maker, builds the
 * strip for a camera at (0, 0, -10) and compares positions, colours, texture coordinates and
 * indices. The makers create scene objects, so they run only inside the test body, when the
 * fixture's engine exists. A separate test feeds in a polyline whose arrays don't match.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/render/RibbonBuilder.h"
#include "engine/render/StreamGeometry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

const Color kRed = Color::red(), kBlue = Color::blue();
// Halfway between red and blue, the colour expected at the middle of a ribbon.
const Color kHalf(0.5f, 0.0f, 0.5f, 1.0f);

struct Vertex {
    Vector3 position;
    Color color;
    // x runs along the ribbon from 0 to 1, and y is 0 on the left edge and 1 on the right.
    Vector2 uv;
};

struct RibbonCase {
    std::string name;
    // A function and not a finished polyline, because the case list is built before any fixture,
    // and so before there is an engine to hold the objects.
    std::function<RibbonBuilder::Polyline()> make;
    std::vector<Vertex> want;  // the strip, left and right vertex per point
};

// Makes GoogleTest show the case by name in its messages instead of dumping the struct's bytes.
void PrintTo(const RibbonCase& c, std::ostream* os) { *os << c.name; }

LineRenderer* MakeLine(std::vector<Vector3> points) {
    auto* lr = GameObject::Create("line")->AddComponent<LineRenderer>();
    lr->SetPositions(std::move(points));
    // Width and colour both change along the line, so a vertex computed at the wrong fraction
    // shows up in either. Cases that need a constant width set endWidth back to 1.
    lr->startWidth = 1.0f;
    lr->endWidth = 0.0f;
    lr->startColor = kRed;
    lr->endColor = kBlue;
    return lr;
}

// A trail whose object starts at the origin (its first point) and then
// records `more`; it has stopped emitting unless `head` is given.
TrailRenderer* MakeTrail(std::vector<Vector3> more, const Vector3* head = nullptr) {
    auto* go = GameObject::Create("trail");
    auto* tr = go->AddComponent<TrailRenderer>();
    for (const Vector3& p : more) tr->AddPosition(p);
    // On a trail the start values belong to the newest point and the end values to the oldest. A
    // trail from x = 0 to x = 2 thus has no width at 0 and edges at y -0.5 and 0.5 at 2.
    tr->startWidth = 1.0f;
    tr->endWidth = 0.0f;
    tr->startColor = kRed;
    tr->endColor = kBlue;
    tr->emitting = head != nullptr;
    // Moved only after the recorded points are in, so the object's position is a further point
    // that only an emitting trail adds.
    if (head) go->transform()->SetPosition(*head);
    return tr;
}

// The camera sits at (0, 0, -10); a line along +x there gets its edges
// offset along y.
std::vector<RibbonCase> Cases() {
    // Static, so the lambdas can use it without a capture and its address stays valid after Cases
    // returns.
    static const Vector3 kHead(2, 0, 0);
    // In the first case the width falls from 1 to 0 over three points: at x = 1 it is 0.5, so the
    // edges lie 0.25 to either side, with the half-way colour and a coordinate of 0.5.
    return {
        {"line tapers from start to end",
         [] { return RibbonBuilder::FromLine(*MakeLine({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})); },
         {{{0, -0.5f, 0}, kRed, {0, 0}},
          {{0, 0.5f, 0}, kRed, {0, 1}},
          {{1, -0.25f, 0}, kHalf, {0.5f, 0}},
          {{1, 0.25f, 0}, kHalf, {0.5f, 1}},
          {{2, 0, 0}, kBlue, {1, 0}},
          {{2, 0, 0}, kBlue, {1, 1}}}},
        {"looping line returns to its first point",
         [] {
             LineRenderer* lr = MakeLine({{0, 0, 0}, {2, 0, 0}});
             // Closing the loop adds the first point again at the end, so two points give three
             // vertex pairs. The last stretch runs along -x, which swaps its left and right edges:
             // y is 0.5 first and then -0.5.
             lr->loop = true;
             lr->endWidth = 1.0f;
             return RibbonBuilder::FromLine(*lr);
         },
         {{{0, -0.5f, 0}, kRed, {0, 0}},
          {{0, 0.5f, 0}, kRed, {0, 1}},
          {{2, 0.5f, 0}, kHalf, {0.5f, 0}},  // the line turns back here: its direction is zero
          {{2, -0.5f, 0}, kHalf, {0.5f, 1}},
          {{0, 0.5f, 0}, kBlue, {1, 0}},
          {{0, -0.5f, 0}, kBlue, {1, 1}}}},
        {"trail is widest at the head, its newest point",
         [] { return RibbonBuilder::FromTrail(*MakeTrail({{2, 0, 0}})); },
         {{{0, 0, 0}, kBlue, {0, 0}},
          {{0, 0, 0}, kBlue, {0, 1}},
          {{2, -0.5f, 0}, kRed, {1, 0}},
          {{2, 0.5f, 0}, kRed, {1, 1}}}},
        {"emitting trail ends at its object",
         [] { return RibbonBuilder::FromTrail(*MakeTrail({}, &kHead)); },
         {{{0, 0, 0}, kBlue, {0, 0}},
          {{0, 0, 0}, kBlue, {0, 1}},
          {{2, -0.5f, 0}, kRed, {1, 0}},
          {{2, 0.5f, 0}, kRed, {1, 1}}}},
        {"line along the view ray turns sideways",
         [] {
             // The line is parallel to the view ray, so the two define no sideways direction of
             // their own; the strip is expected to widen along x instead.
             LineRenderer* lr = MakeLine({{0, 0, 0}, {0, 0, 4}});
             lr->endWidth = 1.0f;
             return RibbonBuilder::FromLine(*lr);
         },
         {{{-0.5f, 0, 0}, kRed, {0, 0}},
          {{0.5f, 0, 0}, kRed, {0, 1}},
          {{-0.5f, 0, 4}, kBlue, {1, 0}},
          {{0.5f, 0, 4}, kBlue, {1, 1}}}},
        {"one point draws nothing", [] { return RibbonBuilder::FromLine(*MakeLine({{0, 0, 0}})); }, {}},
        {"stopped trail with one point draws nothing", [] { return RibbonBuilder::FromTrail(*MakeTrail({})); }, {}},
    };
}

class RibbonBuilderTest : public ::testing::TestWithParam<RibbonCase> {
protected:
    // Constructed before the test body, so the objects made by a case have an engine to live in.
    Engine engine_;
};

}  // namespace

TEST_P(RibbonBuilderTest, BuildsTheCameraFacingStrip) {
    const RibbonCase& c = GetParam();
    StreamGeometry out;
    out.AddVertex({9, 9, 9}, Color::white(), 0, 0);  // strips append after what is there
    RibbonBuilder({0, 0, -10}).Build(c.make(), out);
    // The extra one is the vertex added beforehand, which is also why the lookups below use i + 1.
    ASSERT_EQ(out.vertexCount(), c.want.size() + 1);
    for (size_t i = 0; i < c.want.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        const Vector3 p = out.position(i + 1);
        EXPECT_NEAR(p.x, c.want[i].position.x, 1e-5f);
        EXPECT_NEAR(p.y, c.want[i].position.y, 1e-5f);
        EXPECT_NEAR(p.z, c.want[i].position.z, 1e-5f);
        const Color col = out.color(i + 1);
        EXPECT_NEAR(col.r, c.want[i].color.r, 1e-5f);
        EXPECT_NEAR(col.b, c.want[i].color.b, 1e-5f);
        EXPECT_NEAR(out.uv(i + 1).x, c.want[i].uv.x, 1e-5f);
        EXPECT_NEAR(out.uv(i + 1).y, c.want[i].uv.y, 1e-5f);
    }
    // Two triangles per segment, on the strip's own vertices.
    const size_t segments = c.want.empty() ? 0 : c.want.size() / 2 - 1;
    // Six expected vertices make three pairs, two segments and twelve indices. The empty case is
    // handled apart because 0 / 2 - 1 would wrap around in an unsigned type.
    ASSERT_EQ(out.indices().size(), segments * 6);
    for (size_t s = 0; s < segments; ++s) {
        // Indices count from the start of the whole buffer, so they are shifted by the one vertex
        // already there: segment 0 gives 1, 2, 4, 1, 4, 3 and segment 1 gives 3, 4, 6, 3, 6, 5.
        const uint32_t a = static_cast<uint32_t>(1 + 2 * s);
        const std::vector<uint32_t> quad(out.indices().begin() + static_cast<std::ptrdiff_t>(6 * s),
                                         out.indices().begin() + static_cast<std::ptrdiff_t>(6 * s + 6));
        EXPECT_EQ(quad, (std::vector<uint32_t>{a, a + 1, a + 3, a, a + 3, a + 2}));
    }
}

INSTANTIATE_TEST_SUITE_P(Ribbons, RibbonBuilderTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RibbonCase>& info) {
                             std::string n;
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "one point draws nothing" becomes "one_point_draws_nothing". Case
                             // names must stay distinct after this replacement. The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (char ch : info.param.name) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

TEST(RibbonBuilderInput, MismatchedWidthsOrColoursDrawNothing) {
    // Two points and two colours but a single width: the polyline is rejected as a whole, not
    // drawn as far as the widths reach.
    RibbonBuilder::Polyline line{{{0, 0, 0}, {1, 0, 0}}, {1.0f}, {kRed, kBlue}};
    StreamGeometry out;
    RibbonBuilder({0, 0, -10}).Build(line, out);
    EXPECT_TRUE(out.empty());
}
