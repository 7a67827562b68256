#pragma once

#include <bit>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/records/BinaryStream.h"
#include "engine/records/RecordJson.h"

class SerializationInfo;

/// Writes and reads a type that has no `Fields` of its own, as named entries.
template <class T>
class ISerializationSurrogate {
public:
    using Serialized = T;

    virtual ~ISerializationSurrogate() = default;

    virtual void GetObjectData(const T& object, SerializationInfo& info) const = 0;
    /// Answers the value that the entries describe; `object` is what the field holds so far.
    virtual T SetObjectData(T object, const SerializationInfo& info) const = 0;
};

/// The surrogates in use, at most one to a type.
class SurrogateSelector {
public:
    template <class Surrogate>
    void AddSurrogate() {
        using T = typename Surrogate::Serialized;
        _Surrogates[typeid(T)] = std::shared_ptr<const ISerializationSurrogate<T>>(std::make_shared<Surrogate>());
    }

    template <class T>
    const ISerializationSurrogate<T>* Find() const {
        const auto found = _Surrogates.find(typeid(T));
        if (found == _Surrogates.end()) return nullptr;
        return static_cast<const ISerializationSurrogate<T>*>(found->second.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<const void>> _Surrogates;
};

/// The named entries of one record, or of one value that a surrogate handles.
class SerializationInfo {
public:
    /// Throws when `depth` is more than records are ever nested.
    SerializationInfo(const SurrogateSelector& surrogates, int depth);

    template <class T>
    void AddValue(std::string_view name, const T& value) {
        BinaryWriter writer;
        Write(writer, value);
        _Entries.emplace_back(name, std::move(writer.Bytes));
    }

    /// Both throw when the entry is missing or of another type.
    template <class T>
    void ReadValue(std::string_view name, T& value) const {
        BinaryReader reader(Entry(name));
        Read(reader, value);
        reader.ExpectEnd();
    }
    template <class T>
    T GetValue(std::string_view name) const {
        T value{};
        ReadValue(name, value);
        return value;
    }

private:
    friend class BinarySerializer;

    template <class T>
    static constexpr BinaryTag TagOf = std::same_as<T, bool>         ? BinaryTag::Bool
                                       : std::is_floating_point_v<T> ? BinaryTag::Float
                                       : std::is_signed_v<T>         ? BinaryTag::Signed
                                                                     : BinaryTag::Unsigned;
    template <class T>
    using BitsOf = std::conditional_t<sizeof(T) == sizeof(uint32_t), uint32_t, uint64_t>;

    template <class T>
    void Write(BinaryWriter& writer, const T& value) const;
    template <class T>
    void Write(BinaryWriter& writer, const std::vector<T>& list) const;
    template <class T, size_t N>
    void Write(BinaryWriter& writer, const std::array<T, N>& list) const;
    template <class T>
    void Write(BinaryWriter& writer, const std::optional<T>& value) const;
    void Write(BinaryWriter& writer, const std::string& text) const { writer.Text(text); }

    template <class T>
    void Read(BinaryReader& reader, T& value) const;
    template <class T>
    void Read(BinaryReader& reader, std::vector<T>& list) const;
    template <class T, size_t N>
    void Read(BinaryReader& reader, std::array<T, N>& list) const;
    template <class T>
    void Read(BinaryReader& reader, std::optional<T>& value) const;
    void Read(BinaryReader& reader, std::string& text) const { text = reader.Text(); }

    template <class T>
    void AddEntriesOf(const T& value);
    template <class T>
    void ReadEntriesInto(T& value) const;

    std::string_view Entry(std::string_view name) const;
    void WriteEntries(BinaryWriter& writer) const;
    void ReadEntries(BinaryReader& reader);

    const SurrogateSelector& _Surrogates;
    int _Depth;
    std::vector<std::pair<std::string, std::string>> _Entries;  ///< Each name with its value's bytes.
};

/// The binary form of records: numbers, enumerations, texts, lists, optional values and other records, and any further
/// type through a surrogate. It reads only what a record with the same fields wrote. Faults throw SerializationError.
class BinarySerializer {
public:
    template <class T>
    std::string Serialize(const T& value) const {
        BinaryWriter writer;
        SerializationInfo(Surrogates, 0).Write(writer, value);
        return BinaryEnvelope::Seal(writer.Bytes);
    }

    template <class T>
    T Deserialize(std::string_view bytes) const {
        BinaryReader reader(BinaryEnvelope::Open(bytes));
        T value{};
        SerializationInfo(Surrogates, 0).Read(reader, value);
        reader.ExpectEnd();
        return value;
    }

    SurrogateSelector Surrogates;
};

template <class T>
void SerializationInfo::Write(BinaryWriter& writer, const T& value) const {
    if constexpr (std::is_enum_v<T>) {
        Write(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Number(TagOf<T>, std::bit_cast<BitsOf<T>>(value), sizeof value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.Number(TagOf<T>, static_cast<uint64_t>(value), sizeof value);
    } else {
        SerializationInfo nested(_Surrogates, _Depth + 1);
        nested.AddEntriesOf(value);
        nested.WriteEntries(writer);
    }
}

template <class T>
void SerializationInfo::Read(BinaryReader& reader, T& value) const {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(reader, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = std::bit_cast<T>(static_cast<BitsOf<T>>(reader.Number(TagOf<T>, sizeof value)));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(reader.Number(TagOf<T>, sizeof value));
    } else {
        SerializationInfo nested(_Surrogates, _Depth + 1);
        nested.ReadEntries(reader);
        nested.ReadEntriesInto(value);
    }
}

template <class T>
void SerializationInfo::Write(BinaryWriter& writer, const std::vector<T>& list) const {
    writer.Count(BinaryTag::List, list.size());
    for (const T& element : list) Write(writer, element);
}

template <class T>
void SerializationInfo::Read(BinaryReader& reader, std::vector<T>& list) const {
    list.clear();
    for (size_t left = reader.Count(BinaryTag::List); left > 0; --left) {
        T element{};
        Read(reader, element);
        list.push_back(std::move(element));
    }
}

template <class T, size_t N>
void SerializationInfo::Write(BinaryWriter& writer, const std::array<T, N>& list) const {
    Write(writer, std::vector<T>(list.begin(), list.end()));
}

template <class T, size_t N>
void SerializationInfo::Read(BinaryReader& reader, std::array<T, N>& list) const {
    if (reader.Count(BinaryTag::List) != N) throw SerializationError("A list has the wrong length");
    for (T& element : list) Read(reader, element);
}

template <class T>
void SerializationInfo::Write(BinaryWriter& writer, const std::optional<T>& value) const {
    writer.Number(BinaryTag::Optional, value.has_value(), 1);
    if (value) Write(writer, *value);
}

template <class T>
void SerializationInfo::Read(BinaryReader& reader, std::optional<T>& value) const {
    value.reset();
    if (reader.Number(BinaryTag::Optional, 1) != 0) Read(reader, value.emplace());
}

template <class T>
void SerializationInfo::AddEntriesOf(const T& value) {
    if (const auto* surrogate = _Surrogates.Find<T>()) {
        surrogate->GetObjectData(value, *this);
    } else if constexpr (Record<T>) {
        // One list serves reading too, and so cannot be const.
        T& record = const_cast<T&>(value);
        if constexpr (requires { record.OnBeforeSerialize(); }) record.OnBeforeSerialize();
        auto add = [this](std::string_view name, const auto& field) { this->AddValue(name, field); };
        record.Fields(add);
    } else {
        throw SerializationError("A value has neither fields nor a surrogate");
    }
}

template <class T>
void SerializationInfo::ReadEntriesInto(T& value) const {
    if (const auto* surrogate = _Surrogates.Find<T>()) {
        value = surrogate->SetObjectData(std::move(value), *this);
    } else if constexpr (Record<T>) {
        size_t fieldCount = 0;
        auto read = [&](std::string_view name, auto& field) {
            this->ReadValue(name, field);
            ++fieldCount;
        };
        value.Fields(read);
        if (fieldCount != _Entries.size()) throw SerializationError("The bytes hold a record of another type");
        if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
    } else {
        throw SerializationError("A value has neither fields nor a surrogate");
    }
}
