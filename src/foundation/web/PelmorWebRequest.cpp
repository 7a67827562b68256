#include "foundation/web/PelmorWebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/device/Device.h"
#include "engine/device/WebClient.h"
#include "engine/scene/GameObject.h"
#include "foundation/device/PelmorNetworkHelper.h"
#include "foundation/json/DictionaryHelper_Dates.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/web/WebStatusCodes.h"

namespace {

double CurrentTime() { return Pelmor::Utilities::DictionaryHelper::DateTimeToSecondsSinceEpoch(DateTime::UtcNow()); }

/// Takes a copy, because a callback may unregister itself.
void Notify(auto callback, auto&&... arguments) {
    if (callback) callback(arguments...);
}

constexpr std::int64_t CodeOf(auto value) { return static_cast<std::int64_t>(value); }

bool IsSuccess(const WebReply& reply) { return !reply.IsNetworkError() && reply.Status >= 200 && reply.Status <= 299; }

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool IsScheme(std::string_view text) {
    const auto isAllowed = [](unsigned char character) {
        return std::isalnum(character) || character == '+' || character == '-' || character == '.';
    };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::all_of(text.begin(), text.end(), isAllowed);
}

/// Without the user before it and the port after it.
std::string_view HostIn(std::string_view authority) {
    const std::string_view host = authority.substr(authority.rfind('@') + 1);
    return host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':'));
}

}  // namespace

PelmorWebRequest& PelmorWebRequest::Create() {
    return GameObject::Create("PelmorWebRequest").AddComponent<PelmorWebRequest>();
}

void PelmorWebRequest::Setup(std::string url, WebRequestMethod method, StringMap headers,
                             std::optional<JSONObject> form, int maxRetryCount, int retryDelay, int timeout,
                             bool verboseLogging, std::string logChannel) {
    _RequestURL = std::move(url);
    _RequestMethod = method;
    _RequestHeaders = std::move(headers);
    _Form = std::move(form);
    _MaxRetryCount = maxRetryCount;
    _RetryDelay = retryDelay;
    _Timeout = timeout;
    _RequesterVerboseLogging = verboseLogging;
    _RequesterLogChannel = std::move(logChannel);
}

void PelmorWebRequest::Send() { StartRoutine(Run()); }

Routine PelmorWebRequest::Run() {
    CheckForm();
    Notify(_Events.OnStart, CurrentTime());
    if (!CheckHeaders()) co_return Finish(false, CodeOf(NSURLError::Unknown), "");

    const WebRequest request = MakeRequest();
    for (int retryCount = 0;;) {
        std::unique_ptr<WebTransfer> transfer = Device::Current().Web.Send(request);
        while (!transfer->IsDone()) {
            Notify(_Events.OnProgress, transfer->Progress());
            co_await NextFrame();
        }
        Notify(_Events.OnProgress, 1.0f);
        const WebReply reply = transfer->Reply();
        transfer.reset();

        if (reply.IsNetworkError()) {
            PelmorLog::ForceLog(_RequesterLogChannel, "isError = true, response code = {0}", reply.Status);
        }
        if (IsSuccess(reply)) co_return Finish(true, reply.Status, reply.Text);
        if (retryCount >= _MaxRetryCount) co_return Finish(false, reply.Status, "");
        Notify(_Events.OnRetry, ++retryCount, reply.Status, CurrentTime());
        co_await Seconds{static_cast<float>(_RetryDelay)};
    }
}

void PelmorWebRequest::CheckForm() {
    if (_Form && !_Form->empty()) return;
    PelmorAssert::Code("Web request payload form is null or empty!");
    Notify(_Events.OnPayloadFormError, *this);
}

bool PelmorWebRequest::CheckHeaders() const {
    const bool hasLineBreak = std::any_of(_RequestHeaders.begin(), _RequestHeaders.end(), [](const auto& header) {
        return HasLineBreak(header.first) || HasLineBreak(header.second);
    });
    PelmorLog::ErrorIf(hasLineBreak, _RequesterLogChannel, "Web request refused: a header holds a line break");
    return !hasLineBreak;
}

std::string PelmorWebRequest::MakePayload() {
    std::string payload = _Form ? Pelmor::Utilities::toJson(*_Form) : "";
    if (payload.empty()) {
        PelmorAssert::Code("Web request payload null or empty!");
        Notify(_Events.OnPayloadError, payload, *this);
    }
    return payload;
}

WebRequest PelmorWebRequest::MakeRequest() {
    const std::string* contentType = _RequestHeaders.Find(ContentTypeHeaderKey);
    const bool hasPayload = (contentType && *contentType == JSONContentTypeValue) ||
                            _RequestMethod == WebRequestMethod::POST || _RequestMethod == WebRequestMethod::PUT;
    return {.Url = _RequestURL,
            .Method = std::string(NameOf(_RequestMethod)),
            .Headers = {_RequestHeaders.begin(), _RequestHeaders.end()},
            .Body = hasPayload ? MakePayload() : "",
            .TimeoutSeconds = static_cast<float>(_Timeout < 0 ? PelmorNetworkHelper::WebRequestTimeout() : _Timeout)};
}

void PelmorWebRequest::Finish(bool success, std::int64_t responseCode, const std::string& text) const {
    const std::int64_t statusCode = ConvertNSURLConnectionErrorCodesToHTTPStatusCodes(responseCode);
    Notify(_Events.OnFinished, success, statusCode, text, CurrentTime());
}

std::int64_t PelmorWebRequest::ConvertNSURLConnectionErrorCodesToHTTPStatusCodes(std::int64_t errorCode) {
    using enum NSURLError;
    switch (errorCode) {
        case CodeOf(BadServerResponse): return CodeOf(HTTPStatus::Code500);
        case CodeOf(NotConnectedToInternet):
        case CodeOf(CannotFindHost): return CodeOf(HTTPStatus::Code404);
        case CodeOf(TimedOut): return CodeOf(HTTPStatus::Code408);
        case CodeOf(Unknown): return CodeOf(HTTPStatus::Code400);
    }
    const bool isOtherError = errorCode >= CodeOf(CannotParseResponse) && errorCode <= CodeOf(Cancelled);
    return isOtherError ? CodeOf(HTTPStatus::Code400) : errorCode;
}

std::string PelmorWebRequest::GetURLBase(std::string_view url) {
    constexpr std::string_view SchemeEnd = "://";
    const std::string_view scheme = url.substr(0, url.find(SchemeEnd));
    if (scheme == url || !IsScheme(scheme)) return "";
    const std::string_view rest = url.substr(scheme.size() + SchemeEnd.size());
    std::string base = CompositeFormat("{0}://{1}", scheme, HostIn(rest.substr(0, rest.find_first_of("/\\?#"))));
    std::transform(base.begin(), base.end(), base.begin(),
                   [](unsigned char character) { return std::tolower(character); });
    return base;
}
