#pragma once

#include <vector>

#include "engine/core/Console.h"
#include "engine/records/BinarySerializer.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/text/CompositeFormat.h"

/// A dictionary as a list of keys and a list of values, which is what serializers can store.
namespace DictToList {

/// These two write no lines.
template <class Key, class Value>
void Unzip(const OrderedMap<Key, Value>& dict, std::vector<Key>& keys, std::vector<Value>& values) {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : dict) {
        keys.push_back(key);
        values.push_back(value);
    }
}

/// For lists of one length. Throws SerializationError for a key that comes twice.
template <class Key, class Value>
OrderedMap<Key, Value> Zip(const std::vector<Key>& keys, const std::vector<Value>& values) {
    OrderedMap<Key, Value> dict;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!dict.TryAdd(keys[i], values.at(i))) throw SerializationError("A dictionary holds a key twice");
    }
    return dict;
}

void LogEntries(const auto& dict) {
    for (const auto& [key, value] : dict) Console::Info(CompositeFormat("Adding entry {0} : {1}", key, value));
}

/// False, with nothing changed, when anything is missing.
template <class Key, class Value>
bool ToLists(const OrderedMap<Key, Value>* dict, std::vector<Key>* keys, std::vector<Value>* values) {
    if (!dict || !keys || !values) return false;
    Unzip(*dict, *keys, *values);
    LogEntries(*dict);
    return true;
}

/// False also when the lists differ in length.
template <class Key, class Value>
bool Restore(const std::vector<Key>* keys, const std::vector<Value>* values, OrderedMap<Key, Value>* dict) {
    if (!dict || !keys || !values || keys->size() != values->size()) return false;
    *dict = Zip(*keys, *values);
    LogEntries(*dict);
    return true;
}

}  // namespace DictToList

/// A dictionary that can be a field of a record.
template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value> {
public:
    using OrderedMap<Key, Value>::OrderedMap;

    void Fields(auto& field) {
        field("keys", keys);
        field("values", values);
    }

    void OnBeforeSerialize() { DictToList::Unzip(*this, keys, values); }

    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size()) {
            throw SerializationError(CompositeFormat(
                "there are {0} keys and {1} values after deserialization. Make sure that both key and value types are "
                "serializable.",
                keys.size(), values.size()));
        }
        static_cast<OrderedMap<Key, Value>&>(*this) = DictToList::Zip(keys, values);
    }

private:
    std::vector<Key> keys;
    std::vector<Value> values;
};

/// Lets the binary serializer store a plain dictionary.
template <class Key, class Value>
class DictionarySerializationSurrogate : public ISerializationSurrogate<OrderedMap<Key, Value>> {
public:
    using Dictionary = OrderedMap<Key, Value>;

    void GetObjectData(const Dictionary& dict, SerializationInfo& info) const override {
        std::vector<Key> keys;
        std::vector<Value> values;
        DictToList::Unzip(dict, keys, values);
        info.AddValue("k", keys);
        info.AddValue("v", values);
    }

    /// Lists of different lengths leave the dictionary as it was.
    Dictionary SetObjectData(Dictionary dict, const SerializationInfo& info) const override {
        const auto keys = info.GetValue<std::vector<Key>>("k");
        const auto values = info.GetValue<std::vector<Value>>("v");
        return keys.size() == values.size() ? DictToList::Zip(keys, values) : dict;
    }
};
