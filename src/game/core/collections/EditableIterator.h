#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace Marovane {

/// A cursor that may edit the vector it walks, and then neither skips nor repeats an element.
/// Current and the edits are valid only after a MoveNext that answered true.
template<class T>
class EditableIterator {
public:
    explicit EditableIterator(std::vector<T>& list) : list(&list) {}

    /// Stands for the absence of a list.
    static EditableIterator Empty() { return EditableIterator(); }

    int Count() const { return list ? static_cast<int>(list->size()) : 0; }
    int Index() const { return index; }
    bool MoveNext() { return ++index < Count(); }
    void Reset() { index = -1; }

    T Current() const { return *Position(); }
    void Replace(T item) { *Position() = std::move(item); }

    void RemoveCurrent() {
        list->erase(Position());
        --index;
    }

    /// Inserts before the current element, which stays current. This walk does not visit the new one.
    void Insert(T item) {
        list->insert(Position(), std::move(item));
        ++index;
    }

private:
    EditableIterator() = default;

    auto Position() const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("The iterator is outside its list");
        return list->begin() + index;
    }

    std::vector<T>* list = nullptr;
    int index = -1;
};

} // namespace Marovane
