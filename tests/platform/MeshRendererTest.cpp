// A figure drawn through a mesh renderer's first material: its parts show regions of the main texture, and
// a texture put in its place redraws the whole figure.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "BoxScene.h"
#include "FixtureAtlas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/Screen.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// Colours as red, green and blue without alpha, the form that At is compared with. Black is 0.
constexpr uint32_t kRed = 0xff0000u, kBlue = 0x0000ffu, kGreen = 0x00ff00u, kYellow = 0xffff00u;

struct MeshRendererFixture : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::WorldFixtureGuard guard;
    // Takes its path from dir, so it must be declared after it; members are built in order and
    // destroyed in reverse.
    fixture::ScopedResources resources{dir.path()};
    std::unique_ptr<Renderer> renderer;
    Canvas* canvas = nullptr;

    void SetUp() override {
        // The figure's JSON names its components by type, so the types are registered before any
        // template is built.
        ComponentRegistry::RegisterPlatformTypes();
        // Neither the PNG writer nor an output file stream creates missing folders.
        std::filesystem::create_directories(dir / "Sheet");
        std::filesystem::create_directories(dir / "Prefabs");
        SaveSheet("Sheet/RedBlue", 0xffff0000u, 0xff0000ffu);
        SaveSheet("Sheet/GreenYellow", 0xff00ff00u, 0xffffff00u);
        renderer = Renderer::CreateOffscreen(200, 100);
        ASSERT_TRUE(renderer);
        renderer->clearColor = Color::Black();
        canvas = World::Instance().CreateObject("Canvas")->AddComponent<Canvas>();
        // The same size as the renderer, so one canvas unit is one pixel and the tests can work
        // out pixel positions directly.
        canvas->referenceResolution = {200, 100};
    }
    void TearDown() override {
        // Objects go before the renderer that drew them, and the screen state is reset last.
        World::Reset();
        renderer.reset();
        Screen::Reset();
    }
    // A 64 x 32 sheet: its left half one colour, its right half another.
    void SaveSheet(const std::string& path, Uint32 left, Uint32 right) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        fixture::Fill(s, 0, 0, 32, 32, left);
        fixture::Fill(s, 32, 0, 32, 32, right);
        IMG_SavePNG(s, (dir / (path + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }
    // A figure of two parts: the sheet's right half at the left of the screen, its left half at the right.
    SceneObject* Figure(const std::string& texture, const std::string& secondRegion = "[0, 0, 0.5, 1]") {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the template is read.
        std::ofstream(dir / "Prefabs" / "Figure.json") << R"({"name": "Figure",
            "rect": {"sizeDelta": [200, 100]},
            "components": [{"type": "MeshRenderer", "materials": [{"mainTexture": ")" +
                                                              texture + R"("}]}],
            "children": [
              {"name": "A", "rect": {"anchoredPosition": [-60, 0], "sizeDelta": [40, 40]},
               "components": [{"type": "MeshPart", "region": [0.5, 0, 0.5, 1]}]},
              {"name": "B", "rect": {"anchoredPosition": [60, 0], "sizeDelta": [40, 40]},
               "components": [{"type": "MeshPart", "region": )" +
                                                              secondRegion + R"(}]}]})";
        // Each call writes to the same path, so without this a second figure could come from the
        // earlier text.
        Template::ClearCache();
        return Template::Instantiate("Prefabs/Figure", &canvas->gameObject());
    }
    uint32_t At(int x, int y) { return boxscene::At(*renderer, x, y); }
};

TEST_F(MeshRendererFixture, PartsDrawTheirRegionsOfTheMainTexture) {
    auto* figure = Figure("Sheet/RedBlue");
    ASSERT_TRUE(figure);
    ASSERT_TRUE(renderer->RenderFrame());
    // The canvas centre is (100, 50) and part A sits 60 to the left, so it covers x 20 to 60 and
    // (40, 50) is its middle. Its region starts at 0.5, the sheet's right half, which is blue.
    // Part B is centred on x = 160 and shows the red left half.
    EXPECT_EQ(At(40, 50), kBlue);
    EXPECT_EQ(At(160, 50), kRed);
    EXPECT_EQ(At(100, 50), 0u) << "the figure's own rectangle draws nothing";
}

TEST_F(MeshRendererFixture, ATexturePutInTheFirstMaterialRedrawsEveryPart) {
    auto* renderer3d = Figure("Sheet/RedBlue")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer3d);
    ASSERT_EQ(renderer3d->materials.size(), 1u);
    ASSERT_TRUE(renderer->RenderFrame());
    testsupport::LogCapture log;
    EXPECT_EQ(MeshRenderer::LoadTexture("Sheet/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a missing texture is the caller's question, not a fault";
    auto texture = MeshRenderer::LoadTexture("Sheet/GreenYellow");
    ASSERT_TRUE(texture);
    // A plain assignment with no call to announce it, so the next RenderFrame has to notice the
    // new texture by itself.
    renderer3d->materials.front().mainTexture = texture;
    EXPECT_TRUE(renderer->RenderFrame()) << "the plain field's change is seen";
    // The regions stay as they were: part A still shows the right half, now yellow, and part B the
    // left half, now green.
    EXPECT_EQ(At(40, 50), kYellow);
    EXPECT_EQ(At(160, 50), kGreen);
}

TEST_F(MeshRendererFixture, BadOrMissingPiecesDrawNothingOrTheWholeTexture) {
    // Opened before the figure is built, because the warning is expected while the template loads.
    testsupport::LogCapture log;
    // A missing texture warns once; an unreadable region falls back to the whole texture.
    auto* figure = Figure("Sheet/Missing", R"(["x", 0, 1, 1])");
    ASSERT_TRUE(figure);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(figure->Find("B")->GetComponent<MeshPart>()->region, (Rect{0, 0, 1, 1}));
    renderer->RenderFrame(true);
    // The background is black, so 0 means that neither part drew anything.
    EXPECT_EQ(At(40, 50), 0u);
    EXPECT_EQ(At(160, 50), 0u);

    // A part with no renderer above it draws nothing either.
    auto* lone = canvas->gameObject().AddChild("Lone")->AddComponent<MeshPart>();
    Mesh mesh;
    // Called directly, without a frame, so the empty mesh can be checked on its own.
    lone->PopulateMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
}

}  // namespace
