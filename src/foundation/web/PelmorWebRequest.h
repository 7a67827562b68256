#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/json/JSONValue.h"

struct WebRequest;

enum class WebRequestMethod { POST = 0, GET = 1, HEAD = 2, PUT = 3, DELETE = 4 };
ENUM_NAMES(WebRequestMethod, POST, GET, HEAD, PUT, DELETE)

/// One HTTP request, carried out over later frames and tried again when it fails. A status from 200 to 299 is a
/// success. The request lives on a scene object of its own, which its owner destroys.
class PelmorWebRequest : public Component {
public:
    static constexpr std::string_view ContentTypeHeaderKey = "Content-Type";
    static constexpr std::string_view JSONContentTypeValue = "application/json";
    static constexpr int MaxRetryCountDefault = 3;
    static constexpr int RetryDelayDefault = 1;

    /// Any may be absent. Times are in seconds since the start of 1970, UTC.
    struct Events {
        std::function<void(double time)> OnStart;
        std::function<void(int retryCount, std::int64_t responseCode, double time)> OnRetry;
        std::function<void(bool success, std::int64_t statusCode, const std::string& text, double time)> OnFinished;
        std::function<void(float progress)> OnProgress;
        /// These two are only notices: the request is sent all the same.
        std::function<void(const std::string& payload, PelmorWebRequest& request)> OnPayloadError;
        std::function<void(PelmorWebRequest& request)> OnPayloadFormError;
    };

    static PelmorWebRequest& Create();

    /// The form travels as JSON text: with POST and PUT, and with any method when the headers name that content type.
    /// The delay and the time-out are in seconds; a negative time-out stands for the default.
    void Setup(std::string url, WebRequestMethod method, StringMap headers = {},
               std::optional<JSONObject> form = std::nullopt, int maxRetryCount = MaxRetryCountDefault,
               int retryDelay = RetryDelayDefault, int timeout = -1, bool verboseLogging = false,
               std::string logChannel = "");
    void RegisterEvents(Events events) { _Events = std::move(events); }
    void UnregisterEvents() { _Events = {}; }
    /// A request with a line break in a header fails without being sent.
    void Send();

    const std::string& RequestURL() const { return _RequestURL; }
    WebRequestMethod RequestMethod() const { return _RequestMethod; }
    const StringMap& RequestHeaders() const { return _RequestHeaders; }
    const std::optional<JSONObject>& Form() const { return _Form; }
    void SetForm(std::optional<JSONObject> form) { _Form = std::move(form); }
    bool RequesterVerboseLogging() const { return _RequesterVerboseLogging; }

    static std::int64_t ConvertNSURLConnectionErrorCodesToHTTPStatusCodes(std::int64_t errorCode);
    /// The scheme and the host of an absolute address, else empty text.
    static std::string GetURLBase(std::string_view url);

private:
    Routine Run();
    void CheckForm();
    bool CheckHeaders() const;
    std::string MakePayload();
    WebRequest MakeRequest();
    void Finish(bool success, std::int64_t responseCode, const std::string& text) const;

    std::string _RequestURL;
    WebRequestMethod _RequestMethod = WebRequestMethod::POST;
    StringMap _RequestHeaders;
    std::optional<JSONObject> _Form;
    int _MaxRetryCount = MaxRetryCountDefault;
    int _RetryDelay = RetryDelayDefault;
    int _Timeout = -1;
    bool _RequesterVerboseLogging = false;
    std::string _RequesterLogChannel;
    Events _Events;
};
