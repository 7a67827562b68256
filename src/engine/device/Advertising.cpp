/*
 * Delivers the advertising identity through a short-lived scene object, whose routine waits for
 * the next frame, destroys the object and calls back.
 */
#include "engine/device/Advertising.h"

#include "engine/scene/GameObject.h"

namespace {

class AdvertisingRequest : public Component {
public:
    Routine Answer(AdvertisingIdentity identity, std::function<void(const AdvertisingIdentity&)> answer) {
        co_await NextFrame();
        Object().Destroy();
        answer(identity);
    }
};

}  // namespace

bool RequestAdvertisingIdentifierAsync(std::function<void(const AdvertisingIdentity&)> answer) {
    const std::optional<AdvertisingIdentity>& identity = Device::Current().Facts.Advertising;
    if (!identity) return false;
    auto& request = GameObject::Create("AdvertisingRequest").AddComponent<AdvertisingRequest>();
    // The identity is copied now, so later changes to the device's facts don't reach this answer.
    request.StartRoutine(request.Answer(*identity, std::move(answer)));
    return true;
}
