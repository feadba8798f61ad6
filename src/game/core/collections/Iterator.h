#pragma once

#include <concepts>
#include <iterator>
#include <ranges>
#include <stdexcept>

namespace Marovane {

/// A sequence that can be walked by index.
template<class T>
class IIterable {
public:
    virtual ~IIterable() = default;

    virtual int Count() const = 0;
    virtual T Get(int index) const = 0;
};

/// Lets range-for drive any cursor that has MoveNext and Current. The loop walks a copy of the cursor.
template<class Cursor>
class CursorLoop {
public:
    explicit CursorLoop(Cursor start) : cursor(start), hasElement(cursor.MoveNext()) {}

    auto operator*() const { return cursor.Current(); }
    void operator++() { hasElement = cursor.MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return !hasElement; }

private:
    Cursor cursor;
    bool hasElement;
};

/// A cursor over an IIterable, a vector or an array, which services hand out by value at no cost.
///
/// It keeps only its source and an index, so the source may grow or shrink during the walk; but the
/// source must outlive it. Walk it with range-for, or with MoveNext and Current.
template<class T>
class Iterator {
public:
    Iterator() = default;

    Iterator(const IIterable<T>& iterable)
        : source(&iterable),
          count([](const void* from) { return static_cast<const IIterable<T>*>(from)->Count(); }),
          get([](const void* from, int at) { return static_cast<const IIterable<T>*>(from)->Get(at); }) {}

    template<std::ranges::random_access_range List>
        requires(!std::derived_from<List, IIterable<T>>)
    Iterator(const List& list)
        : source(&list),
          count(
              [](const void* from) { return static_cast<int>(std::size(*static_cast<const List*>(from))); }),
          get(&ElementOf<List>) {}

    template<std::ranges::random_access_range List>
    Iterator(const List&& temporary) = delete;

    static Iterator Empty() { return {}; }

    int Count() const { return source ? count(source) : 0; }
    bool MoveNext() { return ++index < Count(); }
    void Reset() { index = -1; }

    /// Only after a MoveNext that answered true.
    T Current() const {
        if (!source)
            throw std::out_of_range("An empty iterator has no current element");
        return get(source, index);
    }

    auto begin() const { return CursorLoop<Iterator>(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    template<class List>
    static T ElementOf(const void* from, int at) {
        const List& list = *static_cast<const List*>(from);
        if (at < 0 || at >= std::ssize(list))
            throw std::out_of_range("The iterator is outside its list");
        return std::begin(list)[at];
    }

    const void* source = nullptr;
    int (*count)(const void*) = nullptr;
    T (*get)(const void*, int) = nullptr;
    int index = -1;
};

} // namespace Marovane
