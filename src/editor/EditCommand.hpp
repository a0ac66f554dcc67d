// One undoable change of a level record: what it does and how to take it back, plus the few shapes
// every edit of the editor takes (set a value, insert, remove or move an entry of a list).
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level/LevelData.hpp"

namespace MirvoEditor {

struct EditCommand {
    std::string label;  // "Move Boss", shown beside undo and redo
    std::function<void(LevelData&)> apply;
    std::function<void(LevelData&)> revert;
    // Set when the change is only where stage object n stands, so a view of the level can follow it
    // without being built again.
    std::optional<size_t> movesObject;
};

// A place in the record: a function from the level to one field or list. Indices are captured by
// value, so a place stays right as long as the commands before it are applied or reverted in order.
template <class T>
using Place = std::function<T&(LevelData&)>;

// Sets the field at `place` to `value`; the value it had is read when the command first applies.
template <class T>
EditCommand SetValue(std::string label, Place<T> place, T value) {
    auto before = std::make_shared<T>();
    return {std::move(label),
            [place, before, value](LevelData& level) {
                T& field = place(level);
                *before = field;
                field = value;
            },
            [place, before](LevelData& level) { place(level) = *before; },
            std::nullopt};
}

// Inserts `value` at `index` of the list at `place` (the end when past it).
template <class T>
EditCommand InsertAt(std::string label, Place<std::vector<T>> place, size_t index, T value) {
    auto at = std::make_shared<size_t>(index);
    return {std::move(label),
            [place, at, index, value](LevelData& level) {
                auto& list = place(level);
                *at = std::min(index, list.size());
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(*at), value);
            },
            [place, at](LevelData& level) {
                auto& list = place(level);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(*at));
            },
            std::nullopt};
}

// Removes entry `index` of the list at `place`; the caller keeps `index` inside the list.
template <class T>
EditCommand RemoveAt(std::string label, Place<std::vector<T>> place, size_t index) {
    auto removed = std::make_shared<T>();
    return {std::move(label),
            [place, removed, index](LevelData& level) {
                auto& list = place(level);
                *removed = std::move(list[index]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            },
            [place, removed, index](LevelData& level) {
                auto& list = place(level);
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), *removed);
            },
            std::nullopt};
}

// Moves entry `from` of the list at `place` to position `to`; the caller keeps both inside the list.
template <class T>
EditCommand MoveWithin(std::string label, Place<std::vector<T>> place, size_t from, size_t to) {
    auto move = [place](size_t a, size_t b) {
        return [place, a, b](LevelData& level) {
            auto& list = place(level);
            T entry = std::move(list[a]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(a));
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(b), std::move(entry));
        };
    };
    return {std::move(label), move(from, to), move(to, from), std::nullopt};
}

}  // namespace MirvoEditor
