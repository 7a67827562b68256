/*
 * Reads, writes and weighs one network's record. Reading takes the long keys first and the short
 * ones after them, into the same fields, while writing uses the short ones alone. The run-time
 * scalars are neither read nor written. They start at -1, so a record just read has no weight that
 * counts until SetCanServe or Merge sets the scalar for that type.
 */
#include "ads/cycles/AdServiceInfo.h"

#include <algorithm>
#include <limits>

#include "ads/AdJSON.h"
#include "ads/manager/AdManager.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Ad {
namespace {

using Ad::ReadIfPresent;

// A missing key keeps the service, but an unknown name replaces it with Unknown.
void ReadIfPresent(const JSONObject& dict, std::string_view key, AdService& service) {
    const JSONValue* value = dict.Find(key);
    if (!value) return;
    const std::string name = value->ToString();
    const std::optional<AdService> named = EnumFromName<AdService>(name);
    if (!named) PelmorLog::ForceLog(AdManager::LogChannel, "Invalid service string {0}: {1}", name, "no such network");
    service = named.value_or(AdService::Unknown);
}

/// The short keys: those that are written.
void VisitShortKeys(auto& info, const auto& visit) {
    visit("S", info.Service);
    visit("AMCTBE_V", info.AllowMaxCyclesToBeExceeded_Video);
    visit("MTIC_V", info.MaxTimesInCycle_Video);
    visit("SW_V", info.ServiceWeight_Video);
    visit("AMCTBE_C", info.AllowMaxCyclesToBeExceeded_Card);
    visit("MTIC_C", info.MaxTimesInCycle_Card);
    visit("SW_C", info.ServiceWeight_Card);
}

}  // namespace

AdServiceInfo::AdServiceInfo(std::string_view json) : AdServiceInfo(ParseObject(json).value_or(JSONObject())) {}

bool AdServiceInfo::FromDict(const JSONObject& dict) {
    // A later key wins over an earlier one for the same field.
    const auto read = [&](std::string_view key, auto& field) { ReadIfPresent(dict, key, field); };
    read("Service", Service);
    // The two keys without a suffix set the video fields only. With MaxTimesInCycle 3,
    // MaxTimesInCycle_Video 5 and MTIC_V 7, the field ends at 7.
    read("MaxTimesInCycle", MaxTimesInCycle_Video);
    read("ServiceWeight", ServiceWeight_Video);
    read("AllowMaxCyclesToBeExceeded_Video", AllowMaxCyclesToBeExceeded_Video);
    read("MaxTimesInCycle_Video", MaxTimesInCycle_Video);
    read("ServiceWeight_Video", ServiceWeight_Video);
    read("AllowMaxCyclesToBeExceeded_Card", AllowMaxCyclesToBeExceeded_Card);
    read("MaxTimesInCycle_Card", MaxTimesInCycle_Card);
    read("ServiceWeight_Card", ServiceWeight_Card);
    VisitShortKeys(*this, read);
    return true;
}

std::optional<JSONObject> AdServiceInfo::ToDict() const {
    JSONObject dict;
    VisitShortKeys(*this, [&](std::string_view key, auto field) { dict.Add(key, field); });
    return dict;
}

int AdServiceInfo::GetServiceWeight(AdType type) const {
    const int64_t weight = OfType(type, ServiceWeight_Video, ServiceWeight_Card);
    const int64_t scalar = OfType(type, RunTimeScalar_Video, RunTimeScalar_Card);
    // Both are tested before the product, since -1 times -1 would give 1 and bring the network
    // into the draw.
    if (weight < 0 || scalar < 0) return -1;
    // The product is taken in 64 bits and capped, so it cannot overflow an int. Weight 5 with
    // scalar 1 gives 5, and weight 0 gives 0, which HasWeight still accepts.
    return static_cast<int>(std::min<int64_t>(weight * scalar, std::numeric_limits<int>::max()));
}

void AdServiceInfo::SetCanServe(AdType type, bool canServe) {
    OfType(type, RunTimeScalar_Video, RunTimeScalar_Card) = canServe ? 1 : -1;
}

void AdServiceInfo::Merge(AdType type, const AdServiceInfo& other) {
    OfType(type, MaxTimesInCycle_Video, MaxTimesInCycle_Card) = other.GetMaxTimesInCycle(type);
    // The raw weight is copied, because GetServiceWeight would give -1 while the other record's
    // scalar is unset.
    OfType(type, ServiceWeight_Video, ServiceWeight_Card) =
        OfType(type, other.ServiceWeight_Video, other.ServiceWeight_Card);
    SetCanServe(type, true);
}

}  // namespace Pelmor::Ad
