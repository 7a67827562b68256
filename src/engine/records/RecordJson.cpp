/*
 * Gives vectors and colours their JSON form by wrapping them in small records, so that the general
 * record codec visits their parts by name. Reading first checks the node's kind for the shorter
 * forms, a list or a text. FieldReader looks up each field and, under a scope, notes its name for
 * Finish.
 */
#include "engine/records/RecordJson.h"

namespace {

template <int N>
struct VectorFields {
    Vector<N>& Value;

    void Fields(auto& field) {
        constexpr const char* Names[] = {"x", "y", "z"};
        for (int axis = 0; axis < N; ++axis) field(Names[axis], Value[axis]);
    }
};

struct ColorFields {
    Color& Value;

    void Fields(auto& field) {
        field("r", Value.R);
        field("g", Value.G);
        field("b", Value.B);
        field("a", Value.A);
    }
};

}  // namespace

std::optional<RecordNode> FieldReader::Claim(std::string_view name) {
    if (_Object.Scope()) _Names.push_back(name);
    return _Object.Find(name);
}

void FieldReader::Finish() const {
    // A record without fields never calls Find, which would otherwise refuse a non-object.
    if (!_Object.IsObject()) _Object.Fail("expected an object");
    if (_Object.Scope()) _Object.RejectOtherKeys(_Names);
}

template <int N>
void FieldCodec<Vector<N>>::Read(const RecordNode& node, Vector<N>& value) {
    if (node.IsList()) {
        // A null element leaves its zero here, so [1, null, 3] gives 1, 0, 3; a key absent from
        // the object form keeps the old value.
        std::array<float, N> list{};
        ReadField(node, list);
        for (int axis = 0; axis < N; ++axis) value[axis] = list[axis];
    } else {
        VectorFields<N> fields{value};
        ReadField(node, fields);
    }
}

template <int N>
void FieldCodec<Vector<N>>::Write(RecordWriter& writer, const Vector<N>& value) {
    Vector<N> copy = value;
    WriteField(writer, VectorFields<N>{copy});
}

// The codec's bodies are in this .cpp, so a further size needs its own line here to link.
template struct FieldCodec<Vector2>;
template struct FieldCodec<Vector3>;

void FieldCodec<Color>::Read(const RecordNode& node, Color& value) {
    if (node.IsText()) {
        const std::optional<Color> color = Color::FromHtml(node.AsText());
        if (!color) node.Fail("\"" + node.AsText() + "\" is not a colour");
        value = *color;
    } else {
        ColorFields fields{value};
        ReadField(node, fields);
    }
}

void FieldCodec<Color>::Write(RecordWriter& writer, const Color& value) {
    Color copy = value;
    WriteField(writer, ColorFields{copy});
}
