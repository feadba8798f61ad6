#include "ConversationStage.h"

namespace Marovane::Conversations {
namespace {

using testing::ContainsRegex;

using Greetings = ConversationStage;

TEST_F(Greetings, EveryTownspersonHasWordsForEachTopicAndAGoodbye) {
    BuildLocalization();
    const ConversationTrigger trigger{Assets::Load<ScriptGraph>("conversations/Talk"), "talk"};

    for (const char* name :
         {"Ottavia", "Tobbin", "Pia", "Corvin", "Brunna", "Lisandre", "Emeric", "Zenobia"}) {
        SCOPED_TRACE(name);
        IActor& person =
            std::string_view(name) == "Pia" ? *pia : Place(fmt::format("townspeople/{}", name), {0, 0, 5});
        SpawnYaml(fmt::format("components: [!MonoDialogueOptionSelector {{collection: "
                              "conversations/people/{}/Topics, maxOptions: 9}}]",
                              name));
        BeginCareer();

        // The goodbye comes last, and is the only option that nothing follows.
        for (int option = 0, linesAfter = 1; linesAfter > 0; ++option) {
            tracker->StartConversation(nullptr, *Assets::Load<IConversationConfig>("kinds/Talk"), *player,
                                       person, trigger);
            Step(10);
            EXPECT_THAT(Shown(), ContainsRegex(R"(^\[[0-9]+\] [A-Z].* \| \? (\[Q\??\] )?[A-Z])"));

            Choose(option);
            for (int i = 0; i < 5 && tracker->IsInConversation(person.Id()); ++i)
                Choose(0);

            linesAfter = static_cast<int>(Global<Transcript>().lines.size());
            EXPECT_TRUE(linesAfter > 0 || option >= 2);
            ASSERT_FALSE(tracker->IsInConversation(person.Id())) << Shown();
            Shown();
        }
    }
}

} // namespace
} // namespace Marovane::Conversations
