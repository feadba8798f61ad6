#pragma once

#include "game/contracts/actors/ActorId.h"
#include "game/contracts/items/ItemId.h"

#include <map>

namespace Marovane::Galleries {

/// How often each actor has liked and disliked each painting. Only one revision of a painting is remembered:
/// any other reads as unseen, and recording for it forgets the last.
class ActorEvaluationCache {
public:
    struct Reviews {
        int likes = 0;
        int dislikes = 0;
        int likesOfAll = 0;
    };

    Reviews Get(ActorId actor, ItemId item, int revision) const {
        const auto found = paintings.find(item);
        if (found == paintings.end() || found->second.revision != revision)
            return {};

        const Record& record = found->second;
        const auto own = record.byActor.find(actor);
        Reviews reviews = own != record.byActor.end() ? own->second : Reviews{};
        reviews.likesOfAll = record.likes;
        return reviews;
    }

    void Add(ActorId actor, ItemId item, int revision, bool isLike) {
        Record& record = paintings[item];
        if (record.revision != revision)
            record = {.revision = revision};

        Reviews& own = record.byActor[actor];
        ++(isLike ? own.likes : own.dislikes);
        record.likes += isLike ? 1 : 0;
    }

private:
    struct Record {
        int revision = 0;
        int likes = 0;
        std::map<ActorId, Reviews> byActor{};
    };

    std::map<ItemId, Record> paintings;
};

} // namespace Marovane::Galleries
