#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/helpers/RandomStream.h"
#include "foundation/json/JSONValue.h"

/// libFuzzer's own change to a run of bytes; answers their new size.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// Changes a few values of a JSON document and leaves it well-formed, also inside texts that hold JSON themselves. Now
/// and then, and in text that is no JSON, it changes bytes instead.
class JsonMutator {
public:
    explicit JsonMutator(unsigned seed) : _Random(static_cast<int>(seed >> 1)) {}

    std::string MutateText(std::string_view text);

private:
    JSONValue Mutate(const JSONValue& value);
    JSONList MutateList(JSONList list);
    JSONObject MutateObject(JSONObject object);
    JSONValue MutateString(const std::string& text);
    JSONValue MutateNumber(const JSONValue& number);
    JSONValue AwkwardValue();
    JSONValue AnyOf(std::string_view jsonList);
    void Collect(const JSONValue& value);
    /// A larger value has more in it to change, and is drawn more often.
    size_t DrawBySize(const JSONList& values);
    size_t Draw(size_t count) { return _Random.Range(0, static_cast<int>(count)); }
    bool OneIn(size_t odds) { return Draw(odds) == 0; }

    RandomStream _Random;
    std::vector<JSONValue> _Values;  ///< Every one in the document, to be tried in another's place.
};
