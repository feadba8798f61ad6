/*
 * Checks how YAML documents become assets, components and object trees, and how mistakes in them
 * are reported. Small types describe their fields and methods to the type registry, and the
 * fixture registers them along with a Tower template that several tests load, copy or misspell.
 * The tests add documents under a key, load or spawn them, and compare the result with the text.
 * Failures surface as a DataError from a direct load, or as a logged error from an asynchronous
 * one.
 */
#include "engine/scene/Layers.h"
#include "engine/scene/assets/AssetIndex.h"
#include "engine/scene/assets/AssetReference.h"
#include "engine/scene/assets/ColorTable.h"
#include "engine/scene/data/AuthoredEvent.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The values are single bits, so a list of names is combined into one value; Winter takes the top
// bit, which needs the unsigned type.
enum class Season : std::uint32_t { None = 0, Spring = 1, Summer = 2, Winter = 0x80000000 };

struct Ingredient {
    static void Describe(TypeBuilder<Ingredient>& type) {
        // Shorthand lets a plain "salt" stand for {name: salt}; Required makes {grams: 5} an
        // error.
        type.Field("name", &Ingredient::name).Shorthand().Required();
        type.Field("grams", &Ingredient::grams).Range(1, 500);
    }

    std::string name;
    // Kept when the document leaves the field out, as "salt" does.
    int grams = 10;
};

struct Recipe : Asset {
    static void Describe(TypeBuilder<Recipe>& type) {
        type.Field("seasons", &Recipe::seasons);
        type.Field("tint", &Recipe::tint);
        type.Field("heat", &Recipe::heat);
        type.Field("layers", &Recipe::layers);
        type.Field("ingredients", &Recipe::ingredients);
        type.Field("goesWith", &Recipe::goesWith);
        type.Field("later", &Recipe::later);
    }

    Season seasons = Season::None;
    Color tint;
    Curve heat;
    LayerMask layers;
    std::vector<Ingredient> ingredients;
    std::vector<Ref<Recipe>> goesWith;
    AssetReference<Recipe> later;
};

struct Soup : Recipe {
    // Runs once the fields have been read, so it can judge the whole asset; what it throws fails
    // the load and ends up in the report with file and line.
    void OnLoaded() override {
        if (ingredients.empty())
            throw std::invalid_argument("a soup needs something in it");
    }
};

// Not a component itself: it lets a Rope refer to whatever component implements it.
struct IRinging {
    virtual ~IRinging() = default;
    virtual void Ring(int times) = 0;
};

struct Bell : Component, IRinging {
    static void Describe(TypeBuilder<Bell>& type) {
        type.Field("pitch", &Bell::pitch);
        type.Field("size", &Bell::size);
        // Makes the method callable by name from an authored event, as in "call: Ring".
        type.Method("Ring", &Bell::Ring);
    }

    // Adds up the arguments instead of counting calls, so that the total tells which values
    // arrived.
    void Ring(int times) override { rings += times; }

    int pitch = 1;
    int size = 1;
    // Not described, so it is neither read from YAML nor carried over to a clone.
    int rings = 0;
};

struct Rope : Component {
    static void Describe(TypeBuilder<Rope>& type) {
        type.Field("bell", &Rope::bell);
        type.Field("onPulled", &Rope::onPulled);
    }

    Handle<IRinging> bell;
    AuthoredEvent<int> onPulled;
};

struct Data : EngineTest {
    Data() {
        Types().Add<Recipe>();
        Types().Add<Soup>();
        Types().Add<Bell>();
        Types().Add<Rope>();
        // The first call passes on the value that is raised and the second has its own argument,
        // so Raise(2) adds 2 + 100 = 102 to the bell.
        Assets::AddYaml("Tower", R"(!Template
components:
  - !Rope
    bell: Bell
    onPulled: [{target: Bell, call: Ring}, {target: Bell, call: Ring, with: [100]}]
children:
  - {name: Loft, children: [{name: Bell, components: [!Bell {pitch: 3, size: 4}]}]})");
    }
};

TEST_F(Data, FieldsOfEveryKindAreRead) {
    const auto recipe = LoadYaml<Recipe>(R"(!Recipe
seasons: [Summer, Winter]
tint: accent 0.5
heat: [[0, 0], [2, 10], [3, 0]]
layers: {except: [UI, 0]}
ingredients: [salt, {name: leek, grams: 200}]
goesWith: [~, !Soup {ingredients: [pea]}])");

    // Summer is 2 and Winter 0x80000000; together they give 0x80000002.
    EXPECT_EQ(static_cast<std::uint32_t>(recipe->seasons), 0x80000002u);
    EXPECT_EQ(recipe->tint, ColorTable::Find("accent")->WithAlpha(0.5f));
    // The curve is linear between its keys: a quarter of the way from 0 to 10 is 2.5, and a
    // quarter of the way back from 10 to 0 is 7.5.
    EXPECT_FLOAT_EQ(recipe->heat.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(recipe->heat.Evaluate(2.25f), 7.5f);
    // Every layer but 0 and UI, which is bit 5.
    EXPECT_EQ(recipe->layers.bits, ~0b100001u);
    EXPECT_EQ(recipe->ingredients.at(0).grams, 10);
    EXPECT_EQ(recipe->ingredients.at(1).name, "leek");
    EXPECT_EQ(recipe->goesWith.at(0), nullptr);
    EXPECT_EQ(recipe->goesWith.at(1)->ingredients.at(0).name, "pea");
    EXPECT_FALSE(recipe->later.HasKey());
}

TEST_F(Data, AssetsAreSharedMayNameEachOtherAndAreFoundByAddressAndLabel) {
    Assets::AddYaml("menu/Lunch", R"(
--- !Recipe {assetName: Bread, goesWith: [Cheese], assetLabels: [Cold]}
--- !Recipe {assetName: Cheese, goesWith: [Bread], assetLabels: [Cold], assetAddress: Larder/Cheese.wheel})");

    // Labels yield the keys made of document and asset name, even for Cheese, which also has an
    // address.
    EXPECT_THAT(Assets::KeysWithLabel("Cold"), ElementsAre("menu/Lunch/Bread", "menu/Lunch/Cheese"));
    const auto load = Assets::LoadAsync<Recipe>("Larder/Cheese.wheel");
    const auto missing = Assets::LoadAsync<Recipe>("menu/Lunch/Jam");
    EXPECT_FALSE(load->IsDone());

    Step();
    ASSERT_TRUE(load->Succeeded());
    // Cheese leads to Bread and back to the very same Cheese, so the cycle ends in a shared
    // instance and not in a copy.
    EXPECT_EQ(load->Result()->goesWith.at(0)->goesWith.at(0), Assets::Load<Recipe>("menu/Lunch/Cheese"));
    EXPECT_TRUE(missing->IsDone() && !missing->Succeeded());
    EXPECT_EQ(log.Take(LogLevel::Error, "unknown asset 'menu/Lunch/Jam'"), 1);
}

TEST_F(Data, AnAssetsDocumentIsLetGoOnceItIsMadeAndParsedAgainIfAskedFor) {
    AssetIndex index;
    index.AddYaml("menu/Lunch", R"(
--- !Recipe {assetName: Bread, heat: 2, assetAddress: Larder/Loaf}
--- !Recipe {assetName: Cheese, heat: 3})");
    // A copy of the text, as the document it comes from is let go below.
    const std::string written = index.Find("Larder/Loaf")->document->Find("heat")->Text();

    index.LetGoOfDocument("menu/Lunch/Bread");
    // A key that the index does not know must be harmless.
    index.LetGoOfDocument("menu/Lunch/Jam");

    const AssetIndex::Source* found = index.Find("Larder/Loaf");
    ASSERT_TRUE(found && found->document);
    EXPECT_EQ(found->key, "menu/Lunch/Bread");
    EXPECT_EQ(found->document->Find("heat")->Text(), written);
    EXPECT_EQ(index.Find("menu/Lunch/Cheese")->document->Find("heat")->Text(), "3");

    // Through the cache: a load that failed on the way keeps every document, to be tried again.
    Assets::AddYaml("menu/Supper", R"(
--- !Soup {assetName: Broth, ingredients: [leek], goesWith: [Stew]}
--- !Soup {assetName: Stew})");
    // Broth itself is valid; the error comes from Stew, which it names and which has no
    // ingredients. The second attempt must give the same cause as the first.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([] { Assets::Load<Soup>("menu/Supper/Broth"); },
                    testing::ThrowsMessage<DataError>(HasSubstr("a soup needs something in it")));
}

TEST_F(Data, AMistakeIsReportedWithItsFileLineAndCause) {
    const struct {
        const char* yaml;
        const char* report;
    } cases[] = {
        {"\n!Recipy {}", "Broken.yaml:2: unknown type 'Recipy'; the nearest is 'Recipe'"},
        {"!Recipe\ntint: ink\nhaet: 1", "Broken.yaml:3: unknown Recipe field 'haet'; the nearest is 'heat'"},
        {"!Recipe\nseasons: Sumer", "Broken.yaml:2: unknown choice 'Sumer'; the nearest is 'Summer'"},
        {"!Recipe\nlater: Towr", "Broken.yaml:2: unknown asset 'Towr'; the nearest is 'Tower'"},
        {"!Recipe\ngoesWith: [Tower]", "Broken.yaml:2: expected Recipe, not Template"},
        {"!Recipe\ningredients:\n- {name: a, grams: 501}", "Broken.yaml:3: 'grams' must be from 1 to 500"},
        {"!Recipe\ningredients: [{grams: 5}]", "Broken.yaml:2: Ingredient needs 'name'"},
        {"!Recipe\nheat: 1\nheat: 2", "Broken.yaml:3: the key 'heat' is written twice"},
        {"!Recipe\nheat: [1, 2\ntint: }", "Broken.yaml:3: "},
        {",", "Broken.yaml:1: this is not YAML"},
        {"!Soup {}", "Broken.yaml:1: a soup needs something in it"},
        {"!Template\nname: Bell\ncomponents: [!Rope {bell: Bel}]",
         "Broken.yaml:3: unknown object 'Bel'; the nearest is 'Bell'"},
        {"!Template\ncomponents: [!Rope {bell: .}]", "Broken.yaml:2: 'Broken' has no IRinging"},
        {"!Template\nchildren: [{name: A}, {name: A}]\ncomponents: [!Rope {bell: A}]",
         "Broken.yaml:3: several objects are called 'A'"},
        {"!Template\nchildren: [{template: Broken}]", "Broken.yaml:2: this template is empty, or leads back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        // Each case replaces the document of the one before under the same key.
        Assets::AddYaml("Broken", c.yaml);
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT([] { Assets::Load<Asset>("Broken"); },
                        testing::ThrowsMessage<DataError>(HasSubstr(c.report)));
    }
}

TEST_F(Data, ATemplateIsChangedWhereItIsUsedAndItsReferencesFollowTheCopy) {
    GameObject& town = SpawnYaml(R"(
children:
  - {template: Tower, name: East, overrides: {Bell: {components: [!Bell {pitch: 9}]}}}
  - {template: Tower, name: West, components: [!Rope {bell: East/Loft/Bell}]}
  - {template: Tower, name: Ruin, remove: [Rope]})");
    const auto bells = town.GetComponentsInChildren<Bell>();
    const auto ropes = town.GetComponentsInChildren<Rope>();
    // Ruin has had its rope removed, and West's entry changes the rope from the template instead
    // of adding a second one.
    ASSERT_EQ(ropes.size(), 2u);

    EXPECT_EQ(bells[0]->pitch, 9);
    EXPECT_EQ(bells[0]->size, 4);
    EXPECT_EQ(bells[1]->pitch, 3);
    EXPECT_EQ(ropes[0]->bell, bells[0]);
    EXPECT_EQ(ropes[1]->bell, bells[0]);

    // West overrides only the bell field, so its event still calls the bell in its own copy of the
    // tower.
    ropes[1]->onPulled.Raise(2);
    EXPECT_EQ(bells[0]->rings, 0);
    EXPECT_EQ(bells[1]->rings, 102);
}

TEST_F(Data, ACloneOfALiveObjectTakesItsTreeAndAuthoredFieldsOnly) {
    Rope& rope = Assets::Load<Template>("Tower")->Instantiate().RequireComponent<Rope>();
    Bell& outside = GameObject::Create("Outside").AddComponent<Bell>();
    GameObject::Create("Nest", &rope.Owner());
    rope.bell = &outside;
    // Added at run time and not authored, so the copy must not have it.
    rope.onPulled.Add(&outside, &Bell::Ring);
    rope.onPulled.Raise(1);

    // The copy becomes a child of the very object that it is copied from.
    Rope& copy = Instantiate(rope, {.parent = &rope.Owner(), .position = Vec3(1, 2, 3)});
    EXPECT_EQ(copy.bell, &outside);
    EXPECT_EQ(copy.GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(copy.Owner().FindChild("Nest"));

    copy.onPulled.Raise(5);
    // 5 + 100; the 101 that the original's bell had gathered did not come along.
    EXPECT_EQ(copy.Owner().GetComponentInChildren<Bell>()->rings, 105);
    EXPECT_EQ(outside.rings, 1);
}

} // namespace
} // namespace Engine
