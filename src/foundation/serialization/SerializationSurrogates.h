#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/records/BinarySerializer.h"

class Vector3SerializationSurrogate : public ISerializationSurrogate<Vector3> {
public:
    void GetObjectData(const Vector3& vector, SerializationInfo& info) const override;
    Vector3 SetObjectData(Vector3 vector, const SerializationInfo& info) const override;
};

class ColorSerializationSurrogate : public ISerializationSurrogate<Color> {
public:
    void GetObjectData(const Color& color, SerializationInfo& info) const override;
    Color SetObjectData(Color color, const SerializationInfo& info) const override;
};

/// A copy of every field that the record lists, made by way of its binary form. Throws SerializationError.
template <Record T>
T DeepCopy(const T& record) {
    BinarySerializer serializer;
    serializer.Surrogates.AddSurrogate<Vector3SerializationSurrogate>();
    serializer.Surrogates.AddSurrogate<ColorSerializationSurrogate>();
    return serializer.Deserialize<T>(serializer.Serialize(record));
}
