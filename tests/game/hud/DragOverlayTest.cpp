// The drag overlay: one overlay whatever the number of Shows, the hide's
// fade, and a Show during that fade keeping it up.
#include "engine/ui/CanvasGroup.h"
#include "hud/DragToControlPanel.h"
#include "tests/game/hud/HudFixture.h"

namespace {

class DragOverlayTest : public HudFixture {};

TEST_F(DragOverlayTest, RepeatedShowsMakeOneOverlay) {
    DragToControlPanel::Show();
    DragToControlPanel::Show();
    Steps(2);
    EXPECT_EQ(engine::FindObjectsOfType<DragToControlPanel>().size(), 1u);
    EXPECT_TRUE(DragToControlPanel::shown());
}

TEST_F(DragOverlayTest, HideFadesThenRemovesAndAShowDuringTheFadeKeepsIt) {
    engine::Time::SetTimeScale(0.0f);
    DragToControlPanel::Show();
    Steps(1);
    DragToControlPanel::Hide();
    EXPECT_FALSE(DragToControlPanel::shown());
    Run(0.15f);
    DragToControlPanel::Show();
    Run(0.5f);
    ASSERT_NE(DragToControlPanel::instance(), nullptr) << "the Show cancelled the fade";
    EXPECT_FLOAT_EQ(DragToControlPanel::instance()->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    DragToControlPanel::Hide();
    Run(0.5f);
    EXPECT_EQ(DragToControlPanel::instance(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<DragToControlPanel>().empty());
}

}  // namespace
