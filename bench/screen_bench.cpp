/*
 * Times the parts of the interface one by one: a frame's update, a hit test, the making of
 * triangles, and the first picture of a glyph or an icon. The first three each build a Hud, whose
 * constructor lays out a whole screen under one root object and whose destructor removes it, so no
 * benchmark inherits the screen of another.
 */
#include <benchmark/benchmark.h>

#include "content/screens/kit/kit.h"
#include "engine/render/overlay.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/ui/display.h"
#include "engine/ui/text/typeface.h"
#include "engine/ui/ui.h"

using namespace content;
using namespace engine;

namespace {

/// As much as a battle shows: a table of eight cars, a dozen buttons and a speed.
class Hud {
public:
    Hud() {
        ui::Install();
        const Construction construction;
        const Node screen = AddSafeArea(MakeScreen(_root));
        const Node table = AddColumn(screen, "Table").Size(400, 700).Inside(kTopLeft);
        for (int i = 0; i < 8; ++i) {
            const Node line = MakeRow(AddPanel(table, "Line").Height(64));
            AddIcon(line, Icon::Car, 48);
            AddBar(line, "Health").Flex();
            AddHeading(line, "Score", "x120").Width(100);
        }
        const Node buttons = AddRow(screen, "Buttons").Dock(kBottom, 140);
        for (int i = 0; i < 12; ++i) AddIconButton(buttons, "Button", Icon::Pedal, Tone::Glass);
        speed = AddHeading(screen, "Speed", "0", 90).Outlined();
    }
    // Destroyed at once, as no later frame is sure to run before the next Hud is built.
    ~Hud() { DestroyNow(_root); }

    Ref<ui::Label> speed;

private:
    SceneObject& _root = World::Create("Hud");
};

void HudFrameWithNothingDrawn(benchmark::State& state) {
    const Hud hud;
    int frame = 0;
    for (auto _ : state) {
        // The text differs from the last frame's each time, so the label has real work to do; the
        // number runs from 0 to 199 and changes its width.
        hud.speed->SetText(std::to_string(++frame % 200));
        FrameLoop::RunFrame(1.0 / 60);
    }
}
BENCHMARK(HudFrameWithNothingDrawn)->Unit(benchmark::kMicrosecond);

void HudHitTest(benchmark::State& state) {
    const Hud hud;
    for (auto _ : state) benchmark::DoNotOptimize(ui::Display::HitTest({640, 40}));
}
BENCHMARK(HudHitTest)->Unit(benchmark::kMicrosecond);

void HudTriangles(benchmark::State& state) {
    const Hud hud;
    Overlay overlay;
    ui::Display::Draw(overlay);
    for (auto _ : state) {
        // Without this the triangles of all iterations would pile up, and the counters below would
        // grow with their number.
        overlay.screen.Clear();
        ui::Display::Draw(overlay);
    }
    // Three indices make a triangle.
    state.counters["triangles"] = static_cast<double>(overlay.screen.Indices().size()) / 3;
    state.counters["draws"] = static_cast<double>(overlay.screen.Batches().size());
}
BENCHMARK(HudTriangles)->Unit(benchmark::kMicrosecond);

/// What the first showing of a letter, and of an icon, adds to a frame.
void NewGlyph(benchmark::State& state) {
    ui::Typeface& face = *ui::Typeface::For(theme::kHeadingFont, 'A');
    uint32_t glyph = 20;
    // Each iteration asks for another glyph, 21 to 120 in the 100 iterations, since a repeated one
    // would no longer be a first showing.
    for (auto _ : state) benchmark::DoNotOptimize(&face.Picture(++glyph));
}
BENCHMARK(NewGlyph)->Iterations(100)->Unit(benchmark::kMillisecond);

void NewIcon(benchmark::State& state) {
    int icon = 0;
    for (auto _ : state) benchmark::DoNotOptimize(&SpriteOf(static_cast<Icon>(++icon))->texture->Pixels());
}
// The icon is raised before its use, so the iterations cover 1 to Count - 1; one more would step
// outside the icons.
BENCHMARK(NewIcon)->Iterations(static_cast<int>(Icon::Count) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
