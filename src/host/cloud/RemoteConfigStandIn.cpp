#include "host/cloud/RemoteConfigStandIn.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/java/JavaRuntime.h"
#include "engine/scene/GameObject.h"
#include "host/WebAddress.h"
#include "host/cloud/ConfigSource.h"

namespace {

constexpr size_t MaxReplyBytes = 1 << 20;
/// Short of 3 seconds by the frames that the reply takes to arrive.
constexpr float TimeoutSeconds = 2.75f;

/// Throws why it is no configuration.
std::string ConfigTextOf(const WebReply& reply) {
    if (const std::string problem = reply.Problem(); !problem.empty()) throw std::runtime_error(problem);
    std::string text = Utf8::FromFileBytes(reply.Text);
    try {
        if (nlohmann::json::parse(text).is_object()) return text;
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(fmt::format("it is not valid JSON, from byte {} on", error.byte));
    }
    throw std::runtime_error("it is not a JSON object");
}

/// An address may carry a password before its host and a token in its query, and a log should show neither.
std::string WithoutSecrets(std::string source) {
    if (!IsWebAddress(source)) return source;
    source = source.substr(0, source.find_first_of("?#"));
    const size_t host = source.find("//") + 2;
    const size_t at = source.rfind('@', source.find('/', host));
    return at == std::string::npos ? source : source.erase(host, at + 1 - host);
}

/// One fetch, on an object that lasts until it has answered.
class ConfigFetch : public Component {
public:
    explicit ConfigFetch(const std::string& source)
        : _Source(source), _Transfer(OpenConfigSource(source, MaxReplyBytes, TimeoutSeconds)) {}

private:
    void OnUpdate() override {
        if (!_Transfer->IsDone() && Time::Now() < _Deadline) return;
        JavaRuntime::Current().SendMessage("RemoteConfig", "Callback_GetActivatedFetchedConfigData", Answer());
        Object().Destroy();
    }

    std::string Answer() {
        try {
            if (!_Transfer->IsDone()) throw std::runtime_error("it did not answer in time");
            return ConfigTextOf(_Transfer->Reply());
        } catch (const std::exception& problem) {
            Console::Warning(
                fmt::format("The configuration {} is not used: {}", WithoutSecrets(_Source), problem.what()));
            return {};
        }
    }

    const std::string _Source;
    const std::unique_ptr<WebTransfer> _Transfer;
    const double _Deadline = Time::Now() + TimeoutSeconds;
};

}  // namespace

void InstallRemoteConfigMethods(JavaObject& bridge, const std::string& source) {
    bridge.Define("InitRemoteConfig",
                  [source](bool /*developerMode*/, const std::string& /*defaults*/) { return !source.empty(); });
    bridge.Define("FetchRemoteConfigData", [source](int32_t /*cacheSeconds*/) {
        GameObject::Create("ConfigFetch").AddComponent<ConfigFetch>(source);
    });
}
