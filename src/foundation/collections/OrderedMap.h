#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// A map that is walked in the order in which its keys were first added.
/// Its lower-case operations are those of the standard maps, so that a template can take either.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The value under the key, or null. Adding or removing a key ends the pointer's life.
    const Value* Find(const auto& key) const {
        const auto position = _Positions.find(key);
        return position == _Positions.end() ? nullptr : &_Entries[position->second].second;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// False, with nothing changed, when the key is already there.
    bool TryAdd(const auto& key, Value value) {
        if (contains(key)) return false;
        (*this)[key] = std::move(value);
        return true;
    }

    bool Remove(const auto& key) {
        const auto found = _Positions.find(key);
        if (found == _Positions.end()) return false;
        const std::size_t removed = found->second;
        _Positions.erase(found);
        _Entries.erase(_Entries.begin() + static_cast<std::ptrdiff_t>(removed));
        for (auto& position : _Positions) {
            if (position.second > removed) --position.second;
        }
        return true;
    }

    /// A key that is already there keeps its place.
    Value& operator[](const auto& key) {
        const auto [position, isNew] = _Positions.try_emplace(Key(key), _Entries.size());
        if (isNew) _Entries.emplace_back(position->first, Value());
        return _Entries[position->second].second;
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    bool empty() const { return _Entries.empty(); }
    std::size_t size() const { return _Entries.size(); }
    const_iterator begin() const { return _Entries.begin(); }
    const_iterator end() const { return _Entries.end(); }
    void clear() { *this = {}; }

    /// The same entries in the same order.
    bool operator==(const OrderedMap& other) const { return _Entries == other._Entries; }

private:
    std::vector<value_type> _Entries;
    std::map<Key, std::size_t, std::less<>> _Positions;
};

using StringMap = OrderedMap<std::string, std::string>;
