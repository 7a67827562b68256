/*
 * Registers the named callbacks through which ad replies arrive as JSON text, and passes them to
 * the network's handler and to the manager's report methods. ParseReturnMessage decodes a text
 * into the shared _Message, and WithHandlerHook places the report between two calls to the
 * handler. ExposeAdReply joins the two for replies about a single ad; the reply to a service's
 * initialization has its own path, since it needs neither type nor ad space and branches on
 * success.
 */
#include "ads/AdJSON.h"
#include "ads/manager/AdManager.h"
#include "ads/networks/PelmorAdServiceHandler.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/text/StringExtensionMethods.h"

namespace Pelmor::Ad {

using namespace AdReplies;

/// The network's handler hears of a reply before the game does (with true), and again afterwards.
void AdManager::WithHandlerHook(const auto& hook, const auto& report) {
    // Copied first, so that the second lookup asks for the same service even if the report leads
    // to another reply that overwrites _Message.
    const AdService service = _Message.Service;
    if (PelmorAdServiceHandler* handler = GetServiceHandler(service)) hook(*handler, true);
    report();
    // Looked up afresh, because a report that ends in DestroyAdService would leave the first
    // pointer stale.
    if (PelmorAdServiceHandler* handler = GetServiceHandler(service)) hook(*handler, false);
}

/// `details` are the reply's fields that hook and report take after the ad space.
void AdManager::ExposeAdReply(const std::string& name, auto hook, auto report, auto... details) {
    // Captures by value, since the callback runs long after this call's arguments are gone.
    Expose(name, [=, this](const std::string& text) {
        if (!ParseReturnMessage(text, {.Type = true, .AdSpace = true})) {
            return PelmorLog::Error(LogChannel, "{0}: Failed to parse '{1}'", name, text);
        }
        const Reply reply = _Message;
        // The handler is given the network's mapped ad space name, the report the game's own name.
        // Each member pointer in details picks one more argument from the reply: &Reply::Error
        // turns into reply.Error, and an empty pack adds nothing.
        WithHandlerHook(
            [&](PelmorAdServiceHandler& handler, bool preGameCall) {
                (handler.*hook)(preGameCall, reply.Type, reply.MappedAdSpaceName, reply.*details...);
            },
            [&] { (this->*report)(reply.Service, reply.Type, reply.AdSpaceName, reply.*details...); });
    });
}

void AdManager::ExposeReplies() {
    using Handler = PelmorAdServiceHandler;
    Expose("Callback_ServiceInitializeCompleted",
           [this](const std::string& text) { Callback_ServiceInitializeCompleted(text); });
    ExposeAdReply("Callback_AdClicked", &Handler::AdClicked, &AdManager::AdClicked);
    ExposeAdReply("Callback_AdOpened", &Handler::AdOpened, &AdManager::AdOpened);
    ExposeAdReply("Callback_AdFailed", &Handler::AdFailed, &AdManager::AdFailed, &Reply::Error);
    ExposeAdReply("Callback_AdReceived", &Handler::AdReceived, &AdManager::AdReceived);
    ExposeAdReply("Callback_AdFailedToReceive", &Handler::AdFailedToReceive, &AdManager::AdFailedToReceive);
    ExposeAdReply("Callback_AdWillLeaveApplication", &Handler::AdWillLeaveApplication,
                  &AdManager::AdWillLeaveApplication);
    // Completed isn't a required key here, so a dismissal without it still gets through and is
    // reported as not completed.
    ExposeAdReply("Callback_AdDismissed", &Handler::AdDismissed, &AdManager::AdDismissed, &Reply::Completed);
}

void AdManager::Callback_ServiceInitializeCompleted(const std::string& text) {
    if (!ParseReturnMessage(text, {.Completed = true})) {
        return PelmorLog::Error(LogChannel, "ServiceInitializeCompleted: Failed to parse '{0}'", text);
    }
    const Reply reply = _Message;
    WithHandlerHook([&](PelmorAdServiceHandler& handler,
                        bool preGameCall) { handler.ServiceInitializeCompleted(preGameCall, reply.Completed); },
                    [&] {
                        reply.Completed ? Ad_ServiceInitializeSuccessful(reply.Service)
                                        : Ad_ServiceInitializeFailed(reply.Service, reply.Error);
                    });
}

// False doesn't mean that _Message is unchanged: only text that fails to parse as an object leaves
// it alone. With a key missing, the fields that were found are stored all the same, and an absent
// type or ad space keeps its earlier value.
bool AdManager::ParseReturnMessage(std::string_view text, RequiredKeys required) {
    const std::optional<JSONObject> dict = ParseObject(text);
    if (!dict) return false;
    const JSONValue* type = dict->Find(_Type_KeyName);
    const JSONValue* adSpace = dict->Find(_AdSpace_KeyName);
    const JSONValue* completed = dict->Find(_Completed_KeyName);
    const JSONValue* error = dict->Find(_Error_KeyName);

    // Service and type are stored before the ad space, because unmapping its name depends on both.
    // The network is required in every reply, whatever the caller asks for.
    const AdService service = ReadName(*dict, _Network_KeyName, AdService::Unknown);
    _Message.Service = IsNetwork(service) ? service : AdService::Unknown;
    if (type) _Message.Type = ReadName(*dict, _Type_KeyName, AdType::Card);
    if (adSpace) {
        _Message.MappedAdSpaceName = adSpace->ToString();
        _Message.AdSpaceName = GetUnmappedAdSpaceName(_Message.Service, _Message.Type, _Message.MappedAdSpaceName);
    }
    // These two are never carried over from an earlier reply, which could reward a video that nobody watched.
    _Message.Completed = completed && StringExtensionMethods::EqualsCaseInsensitive(completed->ToString(), "true");
    _Message.Error = error ? error->ToString() : required.Error ? "Missing key (error)" : "";

    return IsNetwork(service) && (type || !required.Type) && (adSpace || !required.AdSpace) &&
           (completed || !required.Completed) && (error || !required.Error);
}

// Without a handler there is nothing to translate with, so the mapped name stands for itself.
std::string AdManager::GetUnmappedAdSpaceName(AdService service, AdType type, const std::string& mappedName) const {
    const PelmorAdServiceHandler* handler = GetServiceHandler(service);
    return handler ? handler->GetUnmappedAdSpaceName(type, mappedName) : mappedName;
}

}  // namespace Pelmor::Ad
