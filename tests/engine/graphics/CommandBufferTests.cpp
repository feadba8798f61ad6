/*
 * Runs small command buffers, and a few direct Graphics calls, against render targets and compares
 * the texels read back with values worked out by hand. The fixture supplies targets, materials
 * built from shader text and one command buffer. A test records into that buffer, runs it with
 * Graphics::Execute and then reads the targets, so checks on drawn texels come after Execute. Many
 * expected numbers depend on where a value is converted between linear light and sRGB, and several
 * rely on a new target starting as zeros.
 */
#include "engine/graphics/TextureArray.h"
#include "support/GraphicsTest.h"

namespace Engine {
namespace {

using enum TextureFormat;

class Commands : public GraphicsTest {
protected:
    static std::shared_ptr<RenderTexture> Target(TextureFormat format = Rgba8, int side = 4) {
        return std::make_shared<RenderTexture>(TextureDescription{side, side, format});
    }

    static std::shared_ptr<Material> MaterialOf(std::string_view code) {
        return std::make_shared<Material>(Shader::FromText("Test.shader", code));
    }

    // Reads the whole texture back for the sake of texel (0, 0), which is enough where a draw
    // covers the target evenly.
    static Color32 Corner(Ref<Texture> texture) { return Graphics::ReadPixels(std::move(texture)).At(0, 0); }

    // Google Test builds a new fixture for each test, so no commands carry over from one test to
    // the next.
    CommandBuffer commands;
};

TEST_F(Commands, BytesSurviveUploadCopyReadBackAndPngTheSameWayUp) {
    const Bitmap picture = NoisyBitmap(64, 64);
    const auto source = std::make_shared<Texture>(picture, Rgba8);
    const auto copy = Target(SrgbRgba8, 64);
    const auto secondCopy = Target(SrgbRgba8, 64);
    const auto wide = Target(Rgba16F, 64);
    const auto back = Target(SrgbRgba8, 64);

    // CopyTexture moves bytes as they are, so they land in an sRGB target unchanged although the
    // source is linear. The blits sample and draw instead: the first decodes into half floats and
    // the second encodes again, which may round a channel by one step, hence the looser check on
    // the last target.
    commands.CopyTexture(source, copy);
    commands.CopyTexture(copy, secondCopy);
    commands.Blit(secondCopy, wide);
    commands.Blit(wide, back);
    Graphics::Execute(commands);

    EXPECT_EQ(Bitmap::DecodePng(Graphics::ReadPixels(secondCopy).EncodePng()), picture);
    EXPECT_LE(LargestDifference(Graphics::ReadPixels(back), picture), 1);
}

TEST_F(Commands, WrittenBytesAreNeitherDecodedNorEncodedAndTheEncodingComesBack) {
    const Bitmap picture = NoisyBitmap(64, 64);
    const auto filtered = std::make_shared<Texture>(picture, Rgba8);
    const auto unfiltered = std::make_shared<RenderTexture>(
        TextureDescription{.width = 64, .height = 64, .filter = TextureFilter::Nearest});
    commands.CopyTexture(filtered, unfiltered);
    Graphics::Execute(commands);
    const auto halfGrey = MaterialOf(R"(
#pragma pass
#pragma fragment
void main() { outColor = vec4(0.5, 0.5, 0.5, 1.0); })");

    const struct {
        Ref<Texture> source;
        TextureFormat format;
    } cases[] = {{filtered, Rgba8}, {filtered, SrgbRgba8}, {unfiltered, Rgba8}, {unfiltered, SrgbRgba8}};
    for (const auto& [source, format] : cases) {
        SCOPED_TRACE(fmt::format("{} into {}", source == filtered ? "filtered" : "unfiltered",
                                 format == Rgba8 ? "linear" : "sRGB"));
        const auto named = Target(format, 64);
        const auto current = Target(format, 64);
        const auto after = Target(SrgbRgba8);

        // The same buffer serves all four rounds, so it is emptied before the next round is
        // recorded.
        commands.Clear();
        commands.WriteBytes(source, named);
        commands.SetRenderTarget(current);
        // Without a named destination the bytes go to the current render target, so
        // SetRenderTarget has to come first.
        commands.WriteBytes(source);
        // Linear 0.5 is stored in an sRGB target as 1.055 * 0.5^(1/2.4) - 0.055 = 0.735, or 188.
        // If WriteBytes left the encoding switched off, this draw would store 128.
        commands.Blit({}, after, halfGrey);
        Graphics::Execute(commands);

        EXPECT_EQ(Graphics::ReadPixels(named), picture);
        EXPECT_EQ(Graphics::ReadPixels(current), picture);
        EXPECT_TRUE(IsNear(Corner(after), {188, 188, 188, 255})) << "still written unencoded";
    }
}

TEST_F(Commands, TheBottomLeftOfClipSpaceIsTheFirstTexel) {
    const auto target = Target();

    commands.SetRenderTarget(target);
    // A quad of side 1 around the origin, moved to (-1, -1), spans -1.5 to -0.5. Clip space starts
    // at -1 and a texel of this target is 0.5 wide there, so exactly one texel is covered.
    commands.DrawMesh(Mesh::Quad(), glm::translate(Mat4(1), {-1, -1, 0}), Material::Create("Unlit"));
    Graphics::Execute(commands);

    Bitmap expected(4, 4);
    expected.At(0, 0) = {255, 255, 255, 255};
    EXPECT_EQ(Graphics::ReadPixels(target), expected);
}

TEST_F(Commands, BlendingIsLinearWhateverTheTargetStores) {
    const auto halfWhite = MaterialOf(R"(
#pragma pass
#pragma blend One OneMinusSrcAlpha
#pragma fragment
void main() { outColor = vec4(0.5); })");
    // Each draw adds 0.5 to half of what is there: 0.5, then 0.5 + 0.5 * 0.5 = 0.75, or 191. The
    // sRGB target stores that as 225, with alpha left linear. Blending the encoded values would
    // overflow to 255.
    const struct {
        TextureFormat format;
        Color32 expected;
    } cases[] = {
        {Rgba8, {191, 191, 191, 191}}, {SrgbRgba8, {225, 225, 225, 191}}, {Rgba16F, {191, 191, 191, 191}}};

    for (const auto& c : cases) {
        const auto target = Target(c.format);
        Graphics::Blit(nullptr, target, halfWhite);
        Graphics::Blit(nullptr, target, halfWhite);
        EXPECT_TRUE(IsNear(Corner(target), c.expected));
    }
}

TEST_F(Commands, OneDrawWritesTwoTargetsAndOnlyColoursAreConverted) {
    const auto material = MaterialOf(R"(
#pragma pass
#pragma targets 2
#pragma fragment
uniform vec4 _AsColor;
uniform vec4 _AsVector;
void main() { outColor = _AsColor; outColor1 = _AsVector; })");
    // SetColor takes sRGB and hands the shader linear values, so 0.5 arrives as 0.214, or 55,
    // while alpha stays 128. SetVector passes the same numbers through unchanged. The half-float
    // targets add no conversion of their own.
    material->SetColor("_AsColor", {0.5f, 0, 1, 0.5f});
    material->SetVector("_AsVector", {0.5f, 0, 1, 0.5f});
    const auto first = Target(Rgba16F);
    const auto second = Target(Rgba16F);

    commands.SetRenderTarget(first, second);
    commands.DrawMesh(Mesh::FullScreen(), Mat4(1), material);
    Graphics::Execute(commands);

    EXPECT_TRUE(IsNear(Corner(first), {55, 0, 255, 128}));
    EXPECT_TRUE(IsNear(Corner(second), {128, 0, 255, 128}));
}

TEST_F(Commands, APassReadsFourTargetsWhereItDrawsAndChangesOnlyThoseThatItWrites) {
    if (!Graphics::HasFramebufferFetch())
        GTEST_SKIP() << "the driver lets no pass read its targets";

    // It assigns both outputs but declares that it writes target 1, so the white meant for target
    // 0 must be dropped.
    const auto secondOnly = MaterialOf(R"(
#pragma pass
#pragma targets 2
#pragma writes 1
#pragma fragment
void main() { outColor = vec4(1.0); outColor1 = vec4(0.0, 1.0, 0.0, 1.0); })");
    // Reads targets 0 and 2 where it draws and writes their sum to target 3: (0.2, 0, 0, 0.2) +
    // (0, 0.4, 0, 0.4) = (0.2, 0.4, 0, 0.6), or {51, 102, 0, 153}.
    const auto sum = MaterialOf(R"(
#pragma pass
#pragma targets 4 read
#pragma writes 3
#pragma fragment
void main() { outColor3 = outColor + outColor2; })");
    const Color starts[] = {{0.2f, 0, 0, 0.2f}, {0, 0, 0.2f, 0.2f}, {0, 0.4f, 0, 0.4f}, {0, 0, 0, 0}};
    std::array<std::shared_ptr<RenderTexture>, 4> targets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        targets[i] = Target();
        Graphics::Clear(targets[i], starts[i]);
    }

    commands.SetRenderTargets(targets[0], targets[1], targets[2], targets[3]);
    commands.DrawMesh(Mesh::FullScreen(), Mat4(1), secondOnly);
    commands.DrawMesh(Mesh::FullScreen(), Mat4(1), sum);
    // Two targets again, so that the third and fourth are no longer drawn into.
    commands.SetRenderTarget(targets[0], targets[1]);
    commands.DrawMesh(Mesh::FullScreen(), Mat4(1), secondOnly);
    Graphics::Execute(commands);

    EXPECT_TRUE(IsNear(Corner(targets[0]), {51, 0, 0, 51}));
    EXPECT_TRUE(IsNear(Corner(targets[1]), {0, 255, 0, 255}));
    EXPECT_TRUE(IsNear(Corner(targets[2]), {0, 102, 0, 102}));
    EXPECT_TRUE(IsNear(Corner(targets[3]), {51, 102, 0, 153}));
}

TEST_F(Commands, AShrinkingBlitAveragesEveryTexelInLinearLight) {
    Bitmap picture(8, 8, {0, 0, 0, 255});
    // One white row of eight gives a mean of 1/8, or 32 of 255. Averaging the sRGB bytes before
    // decoding them would give about 4, and a single sample in the middle would miss the row.
    for (int x = 0; x < 8; ++x)
        picture.At(x, 0) = {255, 255, 255, 255};
    const auto target = Target(Rgba8, 1);

    Graphics::Blit(std::make_shared<Texture>(picture, SrgbRgba8), target);

    EXPECT_TRUE(IsNear(Corner(target), {32, 32, 32, 255}));
}

TEST_F(Commands, GlobalsAndKeywordsActInOrderAndMaterialsAreReadWhenRun) {
    auto material = MaterialOf(R"(
#pragma keywords BLUE
#pragma pass
#pragma fragment
uniform float _Red;
uniform float _Green;
void main() {
    outColor = vec4(_Red, _Green, 0.0, 1.0);
#ifdef BLUE
    outColor.b = 1.0;
#endif
})");
    const auto reused = Target();
    std::vector<std::shared_ptr<Readback>> captures;
    // Both rounds draw into the same target, so the first capture must be taken between the two
    // draws and not at the end.
    for (const bool isOn : {true, false}) {
        commands.SetGlobalFloat("_Red", isOn ? 1.0f : 0.0f);
        commands.SetGlobalFloat("_Green", 0);
        commands.SetKeyword(material, "BLUE", isOn);
        commands.Blit({}, reused, material);
        captures.push_back(commands.RequestReadback(reused));
    }
    commands.WaitForReadbacks();
    // Set after recording, yet both captures show full green: the material is read when the buffer
    // runs, and its own value wins over the global 0.
    material->SetFloat("_Green", 1);
    // The buffer must keep the material alive by itself from here until it has run.
    material.reset();

    Graphics::Execute(commands);

    EXPECT_EQ(captures[0]->pixels.At(0, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(captures[1]->pixels.At(0, 0), (Color32{0, 255, 0, 255}));
}

TEST_F(Commands, ATemporaryIsAGlobalTextureUntilItGoesBackToThePool) {
    const auto material = MaterialOf(R"(
#pragma pass
#pragma fragment
uniform sampler2D _Scratch;
void main() { outColor = texture(_Scratch, uv); })");
    const PropertyId scratch = "_Scratch";
    const TextureDescription description{4, 4};
    const auto during = Target();
    const auto after = Target();

    commands.GetTemporary(scratch, description);
    commands.SetGlobalTexture("_Alias", scratch);
    commands.SetRenderTarget(scratch);
    commands.ClearRenderTarget(true, true, Color::red);
    commands.Blit({}, during, material);
    commands.ReleaseTemporary(scratch);
    // The same material again: once the temporary is released, its name must no longer lead to the
    // red texture.
    commands.Blit({}, after, material);
    Graphics::Execute(commands);

    EXPECT_EQ(Corner(during), Color::red.ToBytes());
    EXPECT_EQ(Corner(after), Color32());
    // The pool hands back the same texture with its contents, so the red proves that the release
    // really returned it.
    EXPECT_EQ(Corner(RenderTexture::Temporary(description)), Color::red.ToBytes()) << "not the pooled one";
}

TEST_F(Commands, ScissorAndAreaCopiesTouchNothingElse) {
    const auto painted = Target();
    const auto copied = Target();

    commands.EnableScissor({1, 1, 2, 1});
    commands.Blit(Texture::White(), painted);
    // The area hangs over the edges and is cut to x 2..3 and y 0..3. Of the two texels painted,
    // (1, 1) and (2, 1), it holds the second.
    commands.CopyTexture(painted, copied, {2, -3, 10, 10});
    Graphics::Execute(commands);

    Bitmap expected(4, 4);
    expected.At(2, 1) = {255, 255, 255, 255};
    EXPECT_EQ(Graphics::ReadPixels(copied), expected);
    expected.At(1, 1) = {255, 255, 255, 255};
    EXPECT_EQ(Graphics::ReadPixels(painted), expected);

    Graphics::Clear(painted, Color::clear);
    EXPECT_EQ(Graphics::ReadPixels(painted), Bitmap(4, 4)) << "the scissor outlived its buffer";
}

TEST_F(Commands, AnArrayHasMipMapsForEachSlice) {
    const auto material = MaterialOf(R"(
#pragma pass
#pragma fragment
uniform sampler2DArray _Tips;
void main() {
    outColor = vec4(textureLod(_Tips, vec3(uv, 0.0), 1.0).r, textureLod(_Tips, vec3(uv, 1.0), 1.0).r, 0.0, 1.0);
})");
    // One byte per texel, two slices of four. The means are 200 / 4 = 50 and 600 / 4 = 150; mip
    // maps that mixed the slices would give 100 for both.
    const std::uint8_t texels[] = {200, 0, 0, 0, 200, 200, 200, 0};
    material->SetTexture("_Tips", std::make_shared<TextureArray>(Vec2i(2), texels));
    const auto target = Target();

    Graphics::Blit(nullptr, target, material);

    EXPECT_TRUE(IsNear(Corner(target), {50, 150, 0, 255}));
}

TEST_F(Commands, ReadBacksEndOnALaterFrameEvenAfterAnError) {
    std::vector<bool> errors;
    // The callback runs after Execute has returned and holds errors by reference, so the vector
    // has to outlive the requests.
    const auto note = [&](Readback& request) { errors.push_back(request.hasError); };
    commands.RequestReadback(Target(), note);
    commands.RequestReadback(PropertyId("_Unknown"), note);
    commands.RequestReadback(Target(), note);

    Graphics::Execute(commands);
    EXPECT_TRUE(errors.empty());
    Graphics::Finish();
    Step();

    EXPECT_EQ(errors, (std::vector{false, true, false}));
    EXPECT_EQ(log.Take(LogLevel::Error, "_Unknown"), 1);
}

TEST_F(Commands, ABrokenShaderNamesItsLineOnceAndDrawsMagenta) {
    const struct {
        const char* code;
        const char* place;
    } cases[] = {
        {"#include \"Lighting.glsl\"\n#pragma pass\n#pragma fragment\nvoid main() {\noutColor = oops;\n}",
         ":5"},
        {"#pragma pass\n#pragma blend One Sideways\n", ":2"},
        {"\n\n#include \"Nowhere.glsl\"\n", ":3"},
    };

    // The places count lines of the text as given: an include takes up one line, however long the
    // included file is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);

        const auto material = MaterialOf(c.code);
        const auto target = Target();
        Graphics::Blit(nullptr, target, material);
        // Drawing again must not report again, so one message is expected for two draws.
        Graphics::Blit(nullptr, target, material);

        EXPECT_EQ(log.Take(LogLevel::Error, std::string("Test.shader") + c.place), 1);
        EXPECT_EQ(Corner(target), Color::magenta.ToBytes());
    }
}

} // namespace
} // namespace Engine
