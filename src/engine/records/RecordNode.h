#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

/// Text that is not JSON, or JSON that doesn't fit what it should describe. The message names the place.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What references in a template or scene are resolved against. While one is in force, unknown keys are errors.
class ReferenceScope {
public:
    virtual GameObject* FindObject(std::string_view path) const = 0;

protected:
    ~ReferenceScope() = default;
};

/// One value inside a parsed JSON document, with its place there. Reading it as what it isn't throws RecordError.
class RecordNode {
public:
    /// The document's top value. Nodes keep their document alive.
    static RecordNode Parse(std::string_view text);

    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger(int64_t min, int64_t max) const;
    uint64_t AsUnsigned(uint64_t max) const;
    double AsNumber() const;
    float AsFloat() const;
    const std::string& AsText() const;

    std::vector<RecordNode> Elements() const;
    /// In the order of the text.
    std::vector<std::string> Keys() const;
    std::optional<RecordNode> Find(std::string_view key) const;
    /// Fails on the first key that is not one of these.
    void RejectOtherKeys(const std::vector<std::string_view>& known) const;

    /// Handed down to the node's elements and members.
    const ReferenceScope* Scope() const { return _Scope; }
    RecordNode Within(const ReferenceScope* scope) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    RecordNode(std::shared_ptr<const Document> document, const void* value, const ReferenceScope* scope)
        : _Document(std::move(document)), _Value(value), _Scope(scope) {}

    std::shared_ptr<const Document> _Document;
    const void* _Value;  ///< The JSON library's, which stays out of the headers because it is slow to compile.
    const ReferenceScope* _Scope;
};
