#include "foundation/serialization/SerializationSurrogates.h"

void Vector3SerializationSurrogate::GetObjectData(const Vector3& vector, SerializationInfo& info) const {
    info.AddValue("x", vector.x);
    info.AddValue("y", vector.y);
    info.AddValue("z", vector.z);
}

Vector3 Vector3SerializationSurrogate::SetObjectData(Vector3 /*vector*/, const SerializationInfo& info) const {
    return {info.GetValue<float>("x"), info.GetValue<float>("y"), info.GetValue<float>("z")};
}

void ColorSerializationSurrogate::GetObjectData(const Color& color, SerializationInfo& info) const {
    info.AddValue("r", color.R);
    info.AddValue("g", color.G);
    info.AddValue("b", color.B);
    info.AddValue("a", color.A);
}

Color ColorSerializationSurrogate::SetObjectData(Color /*color*/, const SerializationInfo& info) const {
    return {info.GetValue<float>("r"), info.GetValue<float>("g"), info.GetValue<float>("b"), info.GetValue<float>("a")};
}
