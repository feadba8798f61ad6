#include "engine/base/Text.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureArray.h"
#include "engine/os/Window.h"
#include "support/GraphicsTest.h"

namespace Engine {
namespace {

constexpr std::string_view redOverNothing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="2" fill="red"/></svg>)";

Bitmap Inverted(Bitmap picture) {
    for (std::uint8_t& byte : picture.Bytes())
        byte = static_cast<std::uint8_t>(255 - byte);
    return picture;
}

class Textures : public GraphicsTest {
protected:
    /// Ends the engine, and its device with it, and opens the window again, as when the window is made anew.
    void MakeDeviceAnew() {
        Restart();
        Window::Open(Window::Kind::Offscreen, {128, 72});
        RegisterGraphicsTypes(Types());
    }
};

TEST_F(Textures, ANewDeviceGetsEveryTextureBackThoughOnlyTheUnrepeatableKeepTheirTexels) {
    const struct {
        const char* what;
        Ref<Texture> texture;
        bool keepsTexels;
    } cases[] = {
        {"pixels that exist nowhere else",
         std::make_shared<Texture>(NoisyBitmap(16, 8), TextureFormat::Rgba8), true},
        {"a raster picture", std::make_shared<Sprite>(NoisyBitmap(12, 20)), false},
        {"a small vector picture, drawn when first needed",
         Sprite::Decode("icon.svg", AsBytes(redOverNothing)), false},
        {"a large vector tile, in linear bytes", Assets::Load<Sprite>("textures/tiles/Paving.svg"), false},
    };

    std::vector<Bitmap> shown;
    for (const auto& [what, texture, keepsTexels] : cases) {
        SCOPED_TRACE(what);
        shown.push_back(Graphics::ReadPixels(texture));
        EXPECT_EQ(shown.back().Size(), texture->Size());
        EXPECT_EQ(texture->KeptBytes() > 0, keepsTexels);
    }
    EXPECT_EQ(shown[0], NoisyBitmap(16, 8));
    EXPECT_EQ(shown[1], NoisyBitmap(12, 20));
    EXPECT_EQ(shown[2].Size(), Vec2i(256, 128));
    EXPECT_EQ(shown[2].At(128, 64), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shown[2].At(128, 63).a, 0);

    MakeDeviceAnew();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(Graphics::ReadPixels(cases[i].texture), shown[i]);
        EXPECT_EQ(cases[i].texture->KeptBytes() > 0, cases[i].keepsTexels);
    }
}

TEST_F(Textures, RowsGivenInTurnsReachTheDeviceWhileTheSourceAloneHoldsThemAll) {
    // Four texels a row, as the shape atlas adds rows to the picture that it holds.
    Bitmap held = NoisyBitmap(4, 8);
    const auto rowsOf = [&](int first, int count) { return held.Bytes().subspan(first * 16, count * 16); };
    int asked = 0;
    const auto texture = std::make_shared<Texture>(TextureDescription{.width = 4, .height = 8});
    texture->SetSource([&] {
        ++asked;
        return std::vector<std::uint8_t>(held.Bytes().begin(), held.Bytes().end());
    });

    // What a new texture has not been given, the source makes, and the device gets whole.
    texture->SetRows(2, rowsOf(2, 2));
    EXPECT_EQ(Graphics::ReadPixels(texture), held);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(texture->KeptBytes(), 0u);

    // Runs that touch are sent together, without the source.
    held = Inverted(held);
    Bitmap expected = Graphics::ReadPixels(texture);
    for (int row = 1; row < 5; ++row)
        for (int x = 0; x < 4; ++x)
            expected.At(x, row) = held.At(x, row);
    texture->SetRows(1, rowsOf(1, 2));
    texture->SetRows(3, rowsOf(3, 2));
    EXPECT_GT(texture->KeptBytes(), 0u);
    EXPECT_EQ(Graphics::ReadPixels(texture), expected);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(texture->KeptBytes(), 0u);

    // Runs with a gap between them leave rows unknown, which the source has: rows 5 and 7 come from it.
    texture->SetRows(0, rowsOf(0, 1));
    texture->SetRows(6, rowsOf(6, 1));
    EXPECT_EQ(Graphics::ReadPixels(texture), held);
    EXPECT_EQ(asked, 2);

    // Once it goes, the texture keeps its texels itself, and a new device still gets them.
    texture->SetSource(nullptr);
    EXPECT_EQ(texture->KeptBytes(), held.Bytes().size());
    const Bitmap last = held;
    held = Bitmap(4, 8);
    MakeDeviceAnew();
    EXPECT_EQ(Graphics::ReadPixels(texture), last);
    EXPECT_EQ(asked, 3);
}

TEST_F(Textures, ATextureLetGoComesBackFromItsSourceUntilItIsDrawnInto) {
    const Bitmap painted = NoisyBitmap(16, 8);
    std::atomic<int> asked = 0;
    const auto texture = std::make_shared<RenderTexture>(TextureDescription{.width = 16, .height = 8});
    Graphics::CopyTexture(std::make_shared<Texture>(painted, TextureFormat::Rgba8), texture);
    texture->SetSource([&] {
        ++asked;
        return std::vector<std::uint8_t>(painted.Bytes().begin(), painted.Bytes().end());
    });

    texture->LetGo();
    EXPECT_FALSE(texture->IsOnDevice());
    EXPECT_EQ(Graphics::ReadPixels(texture), painted);
    EXPECT_TRUE(texture->IsOnDevice());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(texture->KeptBytes(), 0u);

    // Made ahead on a worker, it is not made again when used.
    texture->LetGo();
    texture->Prepare();
    texture->Prepare();
    EXPECT_EQ(Graphics::ReadPixels(texture), painted);
    EXPECT_EQ(asked, 2);

    // Paint over it, and what the device holds is all there is.
    Graphics::Clear(texture, Color::red);
    EXPECT_FALSE(texture->HasSource());
    texture->LetGo();
    EXPECT_TRUE(texture->IsOnDevice());
    EXPECT_EQ(Graphics::ReadPixels(texture), Bitmap(16, 8, {255, 0, 0, 255}));
    EXPECT_EQ(asked, 2);
}

TEST_F(Textures, AnAuthoredArrayDrawsItsSlicesAgainForANewDevice) {
    const auto tips =
        LoadYaml<TextureArray>("!TextureArray {side: 8, slices: [textures/Dot.svg, textures/Glow.svg]}");
    const auto material = std::make_shared<Material>(Shader::FromText("Test.shader", R"(
#pragma pass
#pragma fragment
uniform sampler2DArray _Tips;
void main() { outColor = vec4(texture(_Tips, vec3(uv, 0.0)).r, texture(_Tips, vec3(uv, 1.0)).r, 0.0, 1.0); })"));
    material->SetTexture("_Tips", tips);
    const auto shown = [&] {
        const auto target = std::make_shared<RenderTexture>(TextureDescription{8, 8});
        Graphics::Blit(nullptr, target, material);
        return Graphics::ReadPixels(target);
    };
    const Bitmap before = shown();
    ASSERT_NE(before, Bitmap(8, 8, {0, 0, 0, 255}));
    EXPECT_EQ(tips->KeptBytes(), 0u);

    MakeDeviceAnew();

    EXPECT_EQ(shown(), before);
}

} // namespace
} // namespace Engine
