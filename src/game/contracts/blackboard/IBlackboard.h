#pragma once

#include "game/contracts/blackboard/BlackboardObject.h"

#include <optional>
#include <string>
#include <variant>

namespace Marovane {

/// A missing text is not the same thing as an empty one.
using BlackboardString = std::optional<std::string>;

/// One value of a blackboard. Its index is the type number that error messages quote.
using BlackboardEntry = std::variant<std::monostate, bool, int, float, BlackboardString, BlackboardObject>;

/// Typed values under integer keys. The first access to a key, read or write, fixes its type; an access
/// as another type throws std::logic_error. Reading can thus change a blackboard, and is not const.
class IBlackboard {
public:
    virtual ~IBlackboard() = default;

    /// `zero` gives the type that is asked for, and is the answer when the key is absent.
    virtual BlackboardEntry Get(int key, const BlackboardEntry& zero) = 0;
    virtual void Set(int key, BlackboardEntry entry) = 0;

    bool GetBool(int key) { return GetAs<bool>(key); }
    int GetInt(int key) { return GetAs<int>(key); }
    float GetFloat(int key) { return GetAs<float>(key); }
    BlackboardString GetString(int key) { return GetAs<BlackboardString>(key); }
    BlackboardObject GetObject(int key) { return GetAs<BlackboardObject>(key); }

    /// A `T*` for a scene object, a `T` for a value: see BlackboardObject.
    template<class T>
    auto GetObject(int key) {
        return GetObject(key).As<T>();
    }

    void SetBool(int key, bool value) { SetAs(key, value); }
    void SetInt(int key, int value) { SetAs(key, value); }
    void SetFloat(int key, float value) { SetAs(key, value); }
    void SetString(int key, BlackboardString value) { SetAs(key, std::move(value)); }
    void SetObject(int key, BlackboardObject value) { SetAs(key, std::move(value)); }

private:
    template<class T>
    T GetAs(int key) {
        return std::get<T>(Get(key, BlackboardEntry(std::in_place_type<T>)));
    }

    template<class T>
    void SetAs(int key, T value) {
        Set(key, BlackboardEntry(std::in_place_type<T>, std::move(value)));
    }
};

/// Reads as zero and forgets what is written.
class NullBlackboard final : public IBlackboard {
public:
    static NullBlackboard& Constant() {
        static NullBlackboard constant;
        return constant;
    }

    BlackboardEntry Get(int, const BlackboardEntry& zero) override { return zero; }
    void Set(int, BlackboardEntry) override {}
};

using EmptyBlackboard = NullBlackboard;

} // namespace Marovane
