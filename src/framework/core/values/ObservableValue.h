#pragma once

#include "engine/base/Format.h"
#include "engine/scene/data/AuthoredEvent.h"

#include <functional>

namespace Tolvex {

class ObservableValueBase {
public:
    virtual ~ObservableValueBase() = default;

    /// Announces the present value, changed or not.
    virtual void AlertAll() const = 0;
};

/// A value that announces each time it is set, even to what it was, unless a condition says otherwise.
template<class T>
class ObservableValue : public ObservableValueBase {
public:
    using AlertCondition = std::function<bool(const T& previous, const T& next)>;

    explicit ObservableValue(T initialValue = {}, AlertCondition alertCondition = {})
        : value(std::move(initialValue)), alertCondition(std::move(alertCondition)) {}

    const T& Value() const { return value; }
    operator const T&() const { return value; }

    void SetValue(T next) {
        const T previous = std::exchange(value, std::move(next));
        if (!alertCondition || alertCondition(previous, value))
            AlertAll();
    }

    void StealthSetValue(T next) { value = std::move(next); }

    /// Lets `modify` change the value in place, and then announces it whatever the condition.
    template<std::invocable<T&> Modify>
    void ApplyModifications(Modify modify) {
        modify(value);
        AlertAll();
    }

    void AlertAll() const override { onChange.Raise(value); }

    std::string ToString() const { return FormatValue(value); }

    ObservableValue& operator++() {
        SetValue(value + 1);
        return *this;
    }

    ObservableValue& operator--() {
        SetValue(value - 1);
        return *this;
    }

    static void Describe(TypeBuilder<ObservableValue>& type) {
        type.Field("onChange", &ObservableValue::onChange);
        type.Field("value", &ObservableValue::value).Shorthand();
    }

    AuthoredEvent<T> onChange;

private:
    T value;
    AlertCondition alertCondition;
};

using ObservableInt = ObservableValue<int>;
using ObservableFloat = ObservableValue<float>;
using ObservableString = ObservableValue<std::string>;
using ObservableBool = ObservableValue<bool>;

/// For an object that is changed in place, through ApplyModifications.
template<class TClass>
using ObservableClass = ObservableValue<TClass>;

} // namespace Tolvex
