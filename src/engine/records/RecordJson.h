#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/records/RecordNode.h"
#include "engine/records/RecordWriter.h"

/// How a field of type T is read from JSON and written to it. Specialise it for a further type.
template <class T>
struct FieldCodec;

/// A null leaves the field as it is, unless the field can itself be none.
template <class T>
void ReadField(const RecordNode& node, T& value) {
    if (!node.IsNull()) {
        FieldCodec<T>::Read(node, value);
    } else if constexpr (requires {
                             !value;
                             *value;
                         }) {
        value = T();
    }
}

template <class T>
void WriteField(RecordWriter& writer, const T& value) {
    FieldCodec<T>::Write(writer, value);
}

/// The visitor that fills a record's fields from a JSON object.
class FieldReader {
public:
    explicit FieldReader(const RecordNode& object) : _Object(object) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const auto node = Claim(name)) ReadField(*node, value);
    }
    /// Checks that the node is an object and, in a template or scene, that every key named a field.
    void Finish() const;

private:
    std::optional<RecordNode> Claim(std::string_view name);

    const RecordNode& _Object;
    std::vector<std::string_view> _Names;
};

/// The visitor that writes a record's fields into an open JSON object.
struct FieldWriter {
    RecordWriter& Writer;

    template <class T>
    void operator()(std::string_view name, const T& value) {
        Writer.Key(name);
        WriteField(Writer, value);
    }
};

/// A record lists its fields once, in `void Fields(auto& field)`. It may have `OnBeforeSerialize()` and
/// `OnAfterDeserialize()`, which run around every writing and reading.
template <class T>
concept Record = requires(T& record, FieldReader& reader) {
    record.Fields(reader);
};

/// The JSON form of records: compact, fields in declared order. Absent keys keep their values and unknown keys are
/// ignored. Reading throws RecordError.
namespace RecordJson {

template <Record T>
std::string Write(const T& record) {
    RecordWriter writer;
    WriteField(writer, record);
    return writer.Json();
}

/// After an error the record may be partly overwritten.
template <Record T>
void Overwrite(std::string_view json, T& record) {
    FieldCodec<T>::Read(RecordNode::Parse(json), record);
}

template <Record T>
T Read(std::string_view json) {
    T record;
    Overwrite(json, record);
    return record;
}

}  // namespace RecordJson

template <class T>
void ReadRecord(FieldReader& reader, T& record) {
    if constexpr (Record<T>) record.Fields(reader);
    reader.Finish();
    if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
}

template <Record T>
struct FieldCodec<T> {
    static void Read(const RecordNode& node, T& record) {
        FieldReader reader(node);
        ReadRecord(reader, record);
    }
    static void Write(RecordWriter& writer, const T& value) {
        // One list serves reading too, and so cannot be const.
        T& record = const_cast<T&>(value);
        if constexpr (requires { record.OnBeforeSerialize(); }) record.OnBeforeSerialize();
        FieldWriter fields{writer};
        writer.BeginObject();
        record.Fields(fields);
        writer.EndObject();
    }
};

template <class T>
requires std::is_arithmetic_v<T>
struct FieldCodec<T> {
    static void Read(const RecordNode& node, T& value) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::same_as<T, bool>) {
            value = node.AsBool();
        } else if constexpr (std::same_as<T, float>) {
            value = node.AsFloat();
        } else if constexpr (std::floating_point<T>) {
            value = node.AsNumber();
        } else if constexpr (std::is_signed_v<T>) {
            value = static_cast<T>(node.AsInteger(Limits::min(), Limits::max()));
        } else {
            value = static_cast<T>(node.AsUnsigned(Limits::max()));
        }
    }
    static void Write(RecordWriter& writer, T value) {
        if constexpr (std::same_as<T, bool>) {
            writer.Bool(value);
        } else if constexpr (std::floating_point<T>) {
            writer.Number(value);
        } else if constexpr (std::is_signed_v<T>) {
            writer.Integer(value);
        } else {
            writer.Unsigned(value);
        }
    }
};

/// Written as its number; read from that, or from its name where it has one.
template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
    using Number = std::underlying_type_t<T>;

    static void Read(const RecordNode& node, T& value) {
        if constexpr (NamedEnum<T>) {
            if (node.IsText()) {
                const std::optional<T> named = EnumFromName<T>(node.AsText());
                if (!named) node.Fail("\"" + node.AsText() + "\" is not one of the choices");
                value = *named;
                return;
            }
        }
        Number number{};
        ReadField(node, number);
        value = static_cast<T>(number);
    }
    static void Write(RecordWriter& writer, T value) { WriteField(writer, static_cast<Number>(value)); }
};

template <class List>
struct ListCodec {
    static void Write(RecordWriter& writer, const List& list) {
        writer.BeginList();
        for (const typename List::value_type& element : list) WriteField(writer, element);
        writer.EndList();
    }
};

template <class T>
struct FieldCodec<std::vector<T>> : ListCodec<std::vector<T>> {
    static void Read(const RecordNode& node, std::vector<T>& list) {
        list.clear();
        for (const RecordNode& element : node.Elements()) {
            T value{};
            ReadField(element, value);
            list.push_back(std::move(value));
        }
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> : ListCodec<std::array<T, N>> {
    static void Read(const RecordNode& node, std::array<T, N>& list) {
        const std::vector<RecordNode> elements = node.Elements();
        if (elements.size() != N) node.Fail("expected a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) ReadField(elements[i], list[i]);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const RecordNode& node, std::optional<T>& value) {
        ReadField(node, value ? *value : value.emplace());
    }
    static void Write(RecordWriter& writer, const std::optional<T>& value) {
        value ? WriteField(writer, *value) : writer.Null();
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const RecordNode& node, std::string& value) { value = node.AsText(); }
    static void Write(RecordWriter& writer, const std::string& value) { writer.Text(value); }
};

/// {"x":1,"y":2,"z":3}; [1, 2, 3] is read too.
template <int N>
struct FieldCodec<Vector<N>> {
    static void Read(const RecordNode& node, Vector<N>& value);
    static void Write(RecordWriter& writer, const Vector<N>& value);
};

/// {"r":1,"g":0,"b":0,"a":1}; "#FF0000" is read too.
template <>
struct FieldCodec<Color> {
    static void Read(const RecordNode& node, Color& value);
    static void Write(RecordWriter& writer, const Color& value);
};
